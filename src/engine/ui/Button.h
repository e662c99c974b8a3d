// A button: a full press and release over it is a click, which calls the asset's "onClick" bindings and
// then the listeners added at run time. A button always stops the taps that land on it, even while it
// does not react (not interactable).
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Binding.h"
#include "engine/ui/RaycastTarget.h"

namespace bl {

class FieldReader;

class Button : public Cloneable<Button, RaycastTarget> {
public:
    std::string_view typeName() const override { return "Button"; }
    // "interactable", "onClick" (a list of bindings).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override { onClick.remap(map); }

    bool interactable = true;
    BindingList onClick;
    Event<> clicked;

    // Interactable, enabled, active, and no canvas group above says otherwise.
    bool isInteractable() const;
    // What a player's click does: bindings, then listeners; nothing while not interactable.
    void click();
};

}  // namespace bl
