// Registers the anim module's component types and bindable methods with the asset loader.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ModuleRegistrations.h"
#include "engine/scene/Binding.h"

namespace bl {

namespace {
// Lets a binding (a button, a clip event) drive an animator by state or trigger name.
void addNamedCall(const char* method, void (*call)(Animator&, const std::string&)) {
    MethodRegistry::instance().add("Animator", method, [call](Component& component, const EventValue& value) {
        auto* animator = dynamic_cast<Animator*>(&component);
        const auto* name = std::get_if<std::string>(&value);
        if (animator && name) call(*animator, *name);
    });
}
}  // namespace

void registerAnimComponents() {
    ComponentRegistry::instance().add<Animator>();
    addNamedCall("Play", [](Animator& a, const std::string& state) { a.Play(state); });
    addNamedCall("SetTrigger", [](Animator& a, const std::string& trigger) { a.SetTrigger(trigger); });
    addNamedCall("ResetTrigger", [](Animator& a, const std::string& trigger) { a.ResetTrigger(trigger); });
}

}  // namespace bl
