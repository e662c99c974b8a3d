// Loudness as a listener hears it, measured the way broadcast meters do: K-weighted (the ear's weighting
// of bass and treble), in 400 ms blocks, gated against silence, in LUFS. The phone-speaker figure first
// takes away what a phone's small speaker cannot play (a 400 Hz high-pass), so a door that is all rumble
// measures as quiet as it will sound on a phone.
#pragma once

#include <span>

namespace bl::loudness {

// Integrated loudness of interleaved stereo (LUFS); −inf for silence. A clip shorter than a block is
// measured as one block.
double integrated(std::span<const float> stereo, int sampleRate);
double phoneSpeaker(std::span<const float> stereo, int sampleRate);
// The same of interleaved samples of one or two channels (a mono sound plays on both sides).
double integrated(std::span<const float> samples, int channels, int sampleRate);
double phoneSpeaker(std::span<const float> samples, int channels, int sampleRate);

// The samples' DC offset (their mean), over both channels.
double offset(std::span<const float> stereo);

}  // namespace bl::loudness
