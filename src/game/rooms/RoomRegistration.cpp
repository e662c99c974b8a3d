// Registers the room component types with the asset loader, and the methods scene bindings call on them.
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Binding.h"
#include "game/GameModules.h"
#include "game/rooms/BackgroundController.h"
#include "game/rooms/CameraController.h"
#include "game/rooms/RoomProperties.h"
#include "game/rooms/RoomViewController.h"

namespace bl {
namespace {

// get_if gives null when the value holds another type, so an event without a finger becomes
// nullptr instead of throwing. The swipe methods must therefore accept a null finger.
const Finger* fingerOf(const EventValue& value) {
    const Finger* const* finger = std::get_if<const Finger*>(&value);
    return finger ? *finger : nullptr;
}

// Returns a copy; a value that is not a string becomes an empty string, which is then what the
// background methods receive.
std::string textOf(const EventValue& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

}  // namespace

void registerRoomComponents() {
    ComponentRegistry& components = ComponentRegistry::instance();
    components.add<RoomProperties>();
    components.add<RoomViewController>();
    components.add<BackgroundController>();
    components.add<CameraController>();

    MethodRegistry& methods = MethodRegistry::instance();
    // Methods are registered under a type name and a method name, both plain text, so renaming the
    // C++ method does not change the binding name. The static_cast is unchecked: the type name
    // must belong to the class it casts to.
    methods.add("RoomViewController", "SwipeLeftAction", [](Component& c, const EventValue& value) {
        static_cast<RoomViewController&>(c).SwipeLeftAction(fingerOf(value));
    });
    methods.add("RoomViewController", "SwipeRightAction", [](Component& c, const EventValue& value) {
        static_cast<RoomViewController&>(c).SwipeRightAction(fingerOf(value));
    });
    // The event value is ignored, so an event of any kind can drive this.
    methods.add("RoomViewController", "ZoomToDefault",
                [](Component& c, const EventValue&) { static_cast<RoomViewController&>(c).ZoomToDefault(); });
    methods.add("BackgroundController", "ChangeRoomBackground", [](Component& c, const EventValue& value) {
        static_cast<BackgroundController&>(c).ChangeRoomBackground(textOf(value));
    });
    methods.add("BackgroundController", "TrigBackAnimation", [](Component& c, const EventValue& value) {
        static_cast<BackgroundController&>(c).TrigBackAnimation(textOf(value));
    });
}

}  // namespace bl
