// Reads the scene's sound list: one record per configured sound, with the id by its name or number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/audio/Sound.h"

namespace bl {

// The entries in written order (an id may appear twice; the audio manager takes the first). Returns
// false with a problem naming the entry when the text is not such a list.
bool readSoundList(std::string_view jsonText, std::vector<Sound>& out, std::string& problem);

}  // namespace bl
