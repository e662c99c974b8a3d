// RIFF/WAVE writing, little-endian whatever the machine.
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace bl {
namespace {

// Writes the low byte first by shifting, so the result never depends on how the machine stores
// integers. Bits above the low 16 are dropped: 0x1234 becomes 0x34, 0x12.
void put16(std::vector<char>& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

void put32(std::vector<char>& out, uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// Copies four characters and leaves out the string's terminating zero, so a tag needs at least
// four, as in "fmt " with its space.
void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool writeWavFile(const AudioClip& clip, const std::string& path) {
    std::vector<float> samples;
    if (auto renderer = clip.startRendering()) {  // one pass of a streamed clip
        // The renderer writes through a raw pointer, so the buffer must have its full size first.
        samples.resize(static_cast<size_t>(clip.frames() * clip.channels()));
        renderer->render(samples.data(), clip.frames());
    } else {
        samples = clip.samples();
        samples.resize(static_cast<size_t>(clip.frames() * clip.channels()));  // a timing-only clip is silence
    }
    const uint32_t channels = static_cast<uint32_t>(clip.channels());
    const uint32_t dataBytes = static_cast<uint32_t>(clip.frames() * channels * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the data
    // chunk's header, then the samples.
    put32(bytes, 36 + dataBytes);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    put32(bytes, 16);
    put16(bytes, 1);  // PCM
    put16(bytes, channels);
    put32(bytes, static_cast<uint32_t>(clip.sampleRate()));
    put32(bytes, static_cast<uint32_t>(clip.sampleRate()) * channels * 2);
    put16(bytes, channels * 2);
    put16(bytes, 16);
    putTag(bytes, "data");
    put32(bytes, dataBytes);
    for (int64_t i = 0; i < clip.frames() * channels; ++i) {
        const float clamped = std::clamp(samples[i], -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: -1 becomes -32767, stored as 0x8001.
        put16(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream false, so this covers the skipped write too.
    if (!file) {
        Log::warning("Could not write the sound file " + path);
        return false;
    }
    return true;
}

}  // namespace bl
