// The sound an event or binding argument names: an AudioList name ("DoorBeep") or its number (1012).
#pragma once

#include <optional>

#include "engine/scene/Binding.h"
#include "game/audio/AudioList.h"

namespace bl {

// Nothing for any other argument, an unknown name or a number that is no id.
std::optional<AudioList> audioIdFromArgument(const EventValue& argument);

}  // namespace bl
