#include "game/audio/SoundLoudness.h"

#include <array>

namespace bl {
namespace {

// Interface clicks sit under the game's own sounds; devices beep clearly; things moved and doors are the
// loudest events of a room; the steam's hiss is a bed under everything.
constexpr std::array<LoudnessTarget, 6> kTargets{{
    {SoundKind::Interface, "interface clicks", -27.0},
    {SoundKind::Device, "device beeps", -23.0},
    {SoundKind::Mechanical, "mechanical", -21.0},
    {SoundKind::Door, "doors", -21.0},
    {SoundKind::Ambience, "ambience", -30.0},
    {SoundKind::Jingle, "jingles", -21.0},
}};

struct NamedKind {
    std::string_view name;
    SoundKind kind;
};

constexpr std::array<NamedKind, 11> kNamedKinds{{
    {"CloseCarDoor", SoundKind::Door},
    {"OpenCarDoor", SoundKind::Door},
    {"OpenLiftDoor", SoundKind::Door},
    {"OpenGarageDoor", SoundKind::Door},
    {"OpenLockedDoor", SoundKind::Door},
    {"OpenSimpeDoor", SoundKind::Door},
    {"OpenSimpeDoor2", SoundKind::Door},
    {"SteamHiss", SoundKind::Ambience},
    {"EliteTheme", SoundKind::Jingle},
    {"PolibiusStartGame", SoundKind::Jingle},
    {"PolibiusGameOver", SoundKind::Jingle},
}};

}  // namespace

std::span<const LoudnessTarget> loudnessTargets() { return kTargets; }

const LoudnessTarget& loudnessTarget(SoundKind kind) {
    for (const auto& target : kTargets)
        if (target.kind == kind) return target;
    return kTargets[2];
}

SoundKind soundKindOf(std::string_view recipeName, SoundKind tableKind) {
    for (const auto& named : kNamedKinds)
        if (named.name == recipeName) return named.kind;
    return tableKind;
}

}  // namespace bl
