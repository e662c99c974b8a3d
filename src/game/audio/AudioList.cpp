// The id ↔ name table of the game's sounds.
#include "game/audio/AudioList.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bl {
namespace {

// Names are views of string literals, so what audioName returns stays valid for the whole run. In
// the HoldingCard row the literal is split after \xA1 because the "a" of "ard" would otherwise be
// read as a further hex digit of the escape.
struct NamedId {
    AudioList id;
    std::string_view name;
};

// In ascending numeric order.
constexpr NamedId kIds[] = {
    {AudioList::AccessSuccess, "AccessSuccess"},
    {AudioList::Beep, "Beep"},
    {AudioList::CloseCarDoor, "CloseCarDoor"},
    {AudioList::CoffeeDrink, "CoffeeDrink"},
    {AudioList::Powerup, "Powerup"},
    {AudioList::ComputerOn, "ComputerOn"},
    {AudioList::Crowbar, "Crowbar"},
    {AudioList::DeviceClick, "DeviceClick"},
    {AudioList::DoorBeep, "DoorBeep"},
    {AudioList::DoorBeep2, "DoorBeep2"},
    {AudioList::DrawerClose, "DrawerClose"},
    {AudioList::DrawerOpen, "DrawerOpen"},
    {AudioList::DroneFly, "DroneFly"},
    {AudioList::ElectricityOn, "ElectricityOn"},
    {AudioList::EliteTheme, "EliteTheme"},
    {AudioList::EndCarDrive, "EndCarDrive"},
    {AudioList::ErrorBeep, "ErrorBeep"},
    {AudioList::FillWater, "FillWater"},
    {AudioList::Glitch, "Glitch"},
    {AudioList::HoldingCard,
     "Holding\xD0\xA1"
     "ard"},  // U+0421 CYRILLIC CAPITAL LETTER ES, in UTF-8
    {AudioList::InsertEnginePars, "InsertEnginePars"},
    {AudioList::InsertItem, "InsertItem"},
    {AudioList::InsertItem2, "InsertItem2"},
    {AudioList::InsertWheel, "InsertWheel"},
    {AudioList::LiftHere, "LiftHere"},
    {AudioList::LiftMove, "LiftMove"},
    {AudioList::MoveBox, "MoveBox"},
    {AudioList::MoveDumpster, "MoveDumpster"},
    {AudioList::OpenCarDoor, "OpenCarDoor"},
    {AudioList::OpenCase, "OpenCase"},
    {AudioList::OpenGarageDoor, "OpenGarageDoor"},
    {AudioList::OpenLiftDoor, "OpenLiftDoor"},
    {AudioList::OpenLock, "OpenLock"},
    {AudioList::OpenLockedDoor, "OpenLockedDoor"},
    {AudioList::OpenSimpeDoor, "OpenSimpeDoor"},
    {AudioList::OpenSimpeDoor2, "OpenSimpeDoor2"},
    {AudioList::PolibiusGameOver, "PolibiusGameOver"},
    {AudioList::PolibiusJump, "PolibiusJump"},
    {AudioList::PolibiusStartGame, "PolibiusStartGame"},
    {AudioList::PolibiusStep, "PolibiusStep"},
    {AudioList::PortalActivated, "PortalActivated"},
    {AudioList::ProjectionLocker, "ProjectionLocker"},
    {AudioList::RemoveChain, "RemoveChain"},
    {AudioList::Tumbler, "Tumbler"},
    {AudioList::UnscrewBolt, "UnscrewBolt"},
    {AudioList::ValveRotation, "ValveRotation"},
    {AudioList::VendingMachine, "VendingMachine"},
    {AudioList::DroneStep, "DroneStep"},
    {AudioList::DroneGet, "DroneGet"},
    {AudioList::InsertSteam, "InsertSteam"},
    {AudioList::GasLift, "GasLift"},
    {AudioList::MainAmbience, "MainAmbience"},
    {AudioList::MainTheme, "MainTheme"},
    {AudioList::EndSynthTheme, "EndSynthTheme"},
    {AudioList::ClickInMenu, "ClickInMenu"},
    {AudioList::ClickInGame, "ClickInGame"},
    {AudioList::RoomRotate, "RoomRotate"},
    {AudioList::SelectItem, "SelectItem"},
    {AudioList::TakeItem, "TakeItem"},
};

// Copies the id column out of kIds at compile time. The array takes its size from the table, so a
// new row reaches allAudioIds without another edit, while an enum value without a row is missing
// there and has no name.
constexpr auto kOrderedIds = [] {
    std::array<AudioList, std::size(kIds)> ids{};
    for (size_t i = 0; i < ids.size(); ++i) ids[i] = kIds[i].id;
    return ids;
}();

// Swapping RemoveChain (1043) and Tumbler (1045) would stop the build here. The two lookups below
// don't depend on the order, but callers of allAudioIds do. Equal neighbours pass the check.
static_assert(std::is_sorted(kOrderedIds.begin(), kOrderedIds.end()), "keep the table in numeric order");

}  // namespace

std::span<const AudioList> allAudioIds() { return kOrderedIds; }

std::string_view audioName(AudioList id) {
    // The numbers have gaps, at 1044 and between 1052 and 1101, so an id can't serve as an index
    // into the table and the rows are searched instead.
    for (const auto& entry : kIds)
        if (entry.id == id) return entry.name;
    return {};
}

// The comparison is byte for byte and case-sensitive. "HoldingCard" typed with a Latin C finds
// nothing, since its row holds the bytes D0 A1 in that place; "beep" doesn't find Beep either.
std::optional<AudioList> audioIdFromName(std::string_view name) {
    for (const auto& entry : kIds)
        if (entry.name == name) return entry.id;
    return std::nullopt;
}

}  // namespace bl
