// Writes a clip as a 16-bit PCM WAV file, to listen to synthesised sounds outside the game.
#pragma once

#include <string>

namespace bl {

class AudioClip;

// A streamed clip is written as one pass. False (and a warning) when the file cannot be written.
bool writeWavFile(const AudioClip& clip, const std::string& path);

}  // namespace bl
