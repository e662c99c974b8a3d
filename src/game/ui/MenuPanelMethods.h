// The methods every menu panel offers to the scene's buttons: "PlaySound" (an AudioList name or number)
// and "HideComponent" (close the top panel of the menu layer). Each panel type registers them under its
// own type name, since bindings name the exact component type.
#pragma once

#include <string>

namespace bl {

void registerMenuPanelMethods(const std::string& panelType);
// "PlaySound" alone, for panels outside the menu layer (the start screen has its own HideComponent).
void registerMenuSoundMethod(const std::string& panelType);

}  // namespace bl
