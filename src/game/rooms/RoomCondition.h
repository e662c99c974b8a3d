// A condition on the room's progress, for visibility rules: triggers, held items, and their combinations.
//
//   isSet("WaterFlaskApply") && !isSet("ReagentFlaskApply")
//   !isHeld("Screwdrive") && !isSet("WorkshopRedButtonBoxOpen")
#pragma once

#include <functional>
#include <string>

namespace bl {

class RoomRoot;

class RoomCondition {
public:
    using Test = std::function<bool(const RoomRoot&)>;

    RoomCondition(Test test) : test_(std::move(test)) {}

    bool operator()(const RoomRoot& room) const { return test_ ? test_(room) : false; }

    friend RoomCondition operator!(RoomCondition a);
    friend RoomCondition operator&&(RoomCondition a, RoomCondition b);
    friend RoomCondition operator||(RoomCondition a, RoomCondition b);

private:
    Test test_;
};

// The room trigger is true.
RoomCondition isSet(std::string trigger);
// The inventory holds an item whose name contains itemName.
RoomCondition isHeld(std::string itemName);
RoomCondition never();
RoomCondition always();

}  // namespace bl
