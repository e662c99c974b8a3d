/*
 * Turns interleaved samples into one loudness figure, or into their mean. The public loudness
 * functions differ only in the channel count and the phone flag they hand to measure(). That
 * filters each side, gathers the squared output into quarter blocks, joins these into overlapping
 * blocks and averages the blocks that pass two gates. Filters are made afresh in each call, so no
 * state carries over from one measurement to the next.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace bl::loudness {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr double kPhoneSpeakerCutoff = 400.0;

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // The output depends on the two samples before, so a filter must be fed one channel, in order.
    // The history shifts only after y is computed, older values first.
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of K-weighting, made for any sample rate from their analogue prototypes.
Biquad highShelf(int rate) {
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    // vh is the gain at the top of the band, 10^(4/20) or about 1.58; deep bass passes at 1.
    const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    f.b0 = (vh + vb * k / q + k * k) / a0;
    f.b1 = 2.0 * (k * k - vh) / a0;
    f.b2 = (vh - vb * k / q + k * k) / a0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

Biquad highPass(int rate, double f0, double q) {
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    Biquad f;
    // The three b terms add up to zero, so a constant offset in the samples dies away and adds no
    // lasting loudness.
    f.b0 = 1.0 / a0;
    f.b1 = -2.0 / a0;
    f.b2 = 1.0 / a0;
    f.a1 = 2.0 * (k * k - 1.0) / a0;
    f.a2 = (1.0 - k / q + k * k) / a0;
    return f;
}

double measure(std::span<const float> samples, int channels, int rate, bool phone) {
    channels = std::clamp(channels, 1, 2);
    const size_t frames = samples.size() / channels;
    if (frames == 0) return -std::numeric_limits<double>::infinity();
    // Blocks overlap by three quarters, so the filtered power is summed per quarter block (a mono sound
    // counts on both sides) and a block is four quarters: no buffer as long as the sound.
    const size_t hop = std::max<size_t>(1, static_cast<size_t>(std::lround(kBlockSeconds * rate / 4.0)));
    // At 48000 Hz a hop is 4800 frames and a block 19200.
    const size_t block = 4 * hop;
    // Rounded up, so the frames of an incomplete last quarter have a slot too.
    std::vector<double> quarters((frames + hop - 1) / hop, 0.0);
    for (int channel = 0; channel < 2; ++channel) {
        Biquad speaker = highPass(rate, kPhoneSpeakerCutoff, std::numbers::sqrt2 / 2.0);
        Biquad shelf = highShelf(rate);
        Biquad rumble = highPass(rate, 38.13547087602444, 0.5003270373238773);
        const int source = std::min(channel, channels - 1);
        for (size_t i = 0; i < frames; ++i) {
            double x = samples[i * channels + source];
            if (phone) x = speaker.run(x);
            const double y = rumble.run(shelf.run(x));
            quarters[i / hop] += y * y;
        }
    }
    std::vector<double> blocks;
    // Divided by the sound's own length, not a full block's, so a short sound does not measure
    // quieter for the missing time.
    if (frames <= block) {
        double sum = 0.0;
        for (double p : quarters) sum += p;
        blocks.push_back(sum / static_cast<double>(frames));
    } else {
        // One second at 48000 Hz gives 7 blocks, starting at 0, 4800 and so on to 28800. Frames
        // after the last full block are not counted.
        for (size_t start = 0; start + block <= frames; start += hop) {
            const size_t first = start / hop;
            blocks.push_back((quarters[first] + quarters[first + 1] + quarters[first + 2] + quarters[first + 3]) /
                             static_cast<double>(block));
        }
    }
    // No power has no logarithm; -1e9 puts such a block below either gate.
    auto lufs = [](double meanSquare) { return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : -1e9; };
    // Averages power, not decibels; 0 means that no block passed.
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int count = 0;
        for (double b : blocks)
            if (lufs(b) > gate) sum += b, ++count;
        return count ? sum / count : 0.0;
    };
    const double ungated = gatedMean(kAbsoluteGate);
    if (ungated <= 0.0) return -std::numeric_limits<double>::infinity();
    // The second gate follows the sound: if the first pass gives -20 LUFS, only blocks above -30
    // count.
    const double gated = gatedMean(lufs(ungated) + kRelativeGate);
    return lufs(gated > 0.0 ? gated : ungated);
}

}  // namespace

double integrated(std::span<const float> stereo, int sampleRate) { return measure(stereo, 2, sampleRate, false); }

double phoneSpeaker(std::span<const float> stereo, int sampleRate) { return measure(stereo, 2, sampleRate, true); }

double integrated(std::span<const float> samples, int channels, int sampleRate) {
    return measure(samples, channels, sampleRate, false);
}

double phoneSpeaker(std::span<const float> samples, int channels, int sampleRate) {
    return measure(samples, channels, sampleRate, true);
}

double offset(std::span<const float> stereo) {
    if (stereo.empty()) return 0.0;
    double sum = 0.0;
    for (float s : stereo) sum += s;
    // Left and right share one mean: 0.02 on the left and 0 on the right give 0.01.
    return sum / static_cast<double>(stereo.size());
}

}  // namespace bl::loudness
