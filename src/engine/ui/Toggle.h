// An on/off switch: a click flips isOn and calls its change handlers with the new value. The optional
// "graphic" object (a check mark) is shown while on. The game silences a change by swapping in an empty
// handler list and putting the old one back.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/ToggleHandlers.h"

namespace bl {

class FieldReader;

class Toggle : public Cloneable<Toggle, RaycastTarget> {
public:
    std::string_view typeName() const override { return "Toggle"; }
    // "isOn", "interactable", "graphic" (an object of the same asset), "onValueChanged" (bindings).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    bool interactable = true;
    Handle<Node> graphic;

    bool isOn() const { return isOn_; }
    // Calls the handlers when the value changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    ToggleHandlers& onValueChanged() { return handlers_; }
    // Puts replacement in place and hands back the list it replaces.
    ToggleHandlers replaceHandlers(ToggleHandlers replacement);

    bool isInteractable() const;
    // What a player's click does: flips the value; nothing while not interactable.
    void click();

private:
    void showGraphic() const;

    bool isOn_ = false;
    ToggleHandlers handlers_;
};

}  // namespace bl
