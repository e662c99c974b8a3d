// The scene's sound list from its JSON: [{"soundID": "DoorBeep", "clip": "DoorBeep", "volume": 1, …}, …].
#include "game/audio/SoundList.h"

#include <nlohmann/json.hpp>

namespace bl {
namespace {

using Json = nlohmann::json;

// Takes an id by its name or by its whole number; a number counts only when audioName has a
// non-empty name for it. On failure out keeps its old value.
bool readId(const Json& value, AudioList& out) {
    std::optional<AudioList> id;
    if (value.is_string()) id = audioIdFromName(value.get<std::string>());
    if (value.is_number_integer() && !audioName(static_cast<AudioList>(value.get<int>())).empty())
        id = static_cast<AudioList>(value.get<int>());
    if (id) out = *id;
    return id.has_value();
}

// "" when the entry is good, else what is wrong with it.
std::string readEntry(const Json& entry, Sound& sound) {
    if (!entry.is_object()) return "is not an object";
    for (const auto& [key, value] : entry.items()) {
        if (key == "soundID") {
            if (!readId(value, sound.soundID)) return "soundID " + value.dump() + " is no sound id";
        } else if (key == "clip" || key == "mixerGroup") {
            if (!value.is_string()) return key + " must be a text";
            (key == "clip" ? sound.clip : sound.mixerGroup) = value.get<std::string>();
        } else if (key == "volume" || key == "pitch") {
            if (!value.is_number()) return key + " must be a number";
            (key == "volume" ? sound.volume : sound.pitch) = value.get<float>();
        } else if (key == "showInfo") {
            if (!value.is_boolean()) return "showInfo must be true or false";
            sound.showInfo = value.get<bool>();
        } else {
            return "unknown field \"" + key + "\"";
        }
    }
    // soundID is the one required field; any other field left out keeps the value Sound starts
    // with.
    if (!entry.contains("soundID")) return "has no soundID";
    // Both limits are allowed: 0 and 1 pass, 1.5 is refused.
    if (sound.volume < 0.0f || sound.volume > 1.0f) return "volume must lie between 0 and 1";
    return {};
}

}  // namespace

bool readSoundList(std::string_view jsonText, std::vector<Sound>& out, std::string& problem) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an array,
    // so it ends in the same refusal as valid JSON of another type.
    const Json list = Json::parse(jsonText, nullptr, false);
    if (!list.is_array()) {
        problem = "ListOfSounds must be a list of sounds";
        return false;
    }
    // Entries gather here first, so one bad entry leaves out as it was instead of half filled.
    std::vector<Sound> sounds;
    for (size_t i = 0; i < list.size(); ++i) {
        Sound sound;
        // An empty string means success. The index counts from 0: a volume of 2 in the third entry
        // gives "ListOfSounds[2] volume must lie between 0 and 1".
        if (std::string wrong = readEntry(list[i], sound); !wrong.empty()) {
            problem = "ListOfSounds[" + std::to_string(i) + "] " + wrong;
            return false;
        }
        sounds.push_back(std::move(sound));
    }
    out = std::move(sounds);
    return true;
}

}  // namespace bl
