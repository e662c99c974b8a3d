/*
 * Turns a text or int argument into a sound id, accepting just those in the name table.
 */
#include "game/audio/AudioIdArgument.h"

#include <string>
#include <variant>

namespace bl {

std::optional<AudioList> audioIdFromArgument(const EventValue& argument) {
    if (const auto* name = std::get_if<std::string>(&argument)) return audioIdFromName(*name);
    if (const auto* number = std::get_if<int>(&argument)) {
        // The cast takes any int; the name lookup rejects gaps such as 1044.
        const auto id = static_cast<AudioList>(*number);
        if (!audioName(id).empty()) return id;
    }
    return std::nullopt;
}

}  // namespace bl
