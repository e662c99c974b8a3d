// A room's "visible when …" table: each row names objects and the condition under which they are shown.
// Applying it sets every named object's enable flag through the room (SetEnableByName), so turning the
// room keeps hidden objects hidden.
//
//   static const VisibilityRules visibility{
//       {"TraceToCourtyard", isSet("WorkshopToCourtyardDoorUnlock")},
//       {{"i_C__ButtonBoxTop", "i_C__ButtonBoxBolt1"}, !isSet("WorkshopRedButtonBoxOpen")},
//       {"i_C__WaterFlask", never()},
//   };
//   visibility.apply(*this);
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/rooms/RoomCondition.h"

namespace bl {

class RoomRoot;

class VisibilityRules {
public:
    struct Rule {
        Rule(const char* objectName, RoomCondition visible) : objectNames{objectName}, visible(std::move(visible)) {}
        Rule(std::initializer_list<const char*> names, RoomCondition visible)
            : objectNames(names.begin(), names.end()), visible(std::move(visible)) {}

        std::vector<std::string> objectNames;
        RoomCondition visible;
    };

    VisibilityRules(std::initializer_list<Rule> rules) : rules_(rules) {}

    // Rows in order; each condition is read once per row.
    void apply(RoomRoot& room) const;

    const std::vector<Rule>& rules() const { return rules_; }

private:
    std::vector<Rule> rules_;
};

}  // namespace bl
