// The speech boards in assets: the controller on the message layer and the board template.
#include "game/ui/messages/MessageRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Binding.h"
#include "game/ui/messages/MessageConsroller.h"
#include "game/ui/messages/MessageText.h"

namespace bl {

void registerMessageComponents() {
    // Later calls return here, so the component types and methods are added once per process.
    static bool done = false;
    if (done) return;
    done = true;
    ComponentRegistry::instance().add<MessageConsroller>();
    ComponentRegistry::instance().add<MessageText>();
    MethodRegistry& methods = MethodRegistry::instance();
    // The registry finds a method by two strings, and the lambda casts the component without a
    // check. The type string must therefore be the typeName() of the class being cast to, and
    // renaming either class means changing its strings here too.
    methods.add("MessageText", "RemoveFromController",
                [](Component& c, const EventValue&) { static_cast<MessageText&>(c).RemoveFromController(); });
    methods.add("MessageConsroller", "RemoveLastMessage",
                [](Component& c, const EventValue&) { static_cast<MessageConsroller&>(c).RemoveLastMessage(); });
    methods.add("MessageConsroller", "RemoveAllMessage",
                [](Component& c, const EventValue&) { static_cast<MessageConsroller&>(c).RemoveAllMessage(); });
}

}  // namespace bl
