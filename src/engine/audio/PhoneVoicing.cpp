#include "engine/audio/PhoneVoicing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/SampleBuffer.h"

namespace bl::phone_voicing {
namespace {

constexpr double kLowPartCutoff = 250.0;
constexpr double kOvertoneCutoff = 350.0;

// A second-order Butterworth section, low- or high-pass.
struct Section {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Section make(double cutoff, int rate, bool highPass) {
        const double k = std::tan(std::numbers::pi * cutoff / rate);
        const double q = std::numbers::sqrt2 / 2.0;
        const double a0 = 1.0 + k / q + k * k;
        Section s{};
        if (highPass) {
            s.b0 = 1.0 / a0, s.b1 = -2.0 / a0, s.b2 = 1.0 / a0;
        } else {
            s.b0 = k * k / a0, s.b1 = 2.0 * k * k / a0, s.b2 = k * k / a0;
        }
        s.a1 = 2.0 * (k * k - 1.0) / a0;
        s.a2 = (1.0 - k / q + k * k) / a0;
        return s;
    }
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

}  // namespace

void addOvertones(SampleBuffer& sound, float amount) {
    if (amount <= 0.0f || sound.frames() == 0) return;
    const int64_t frames = sound.frames();
    const int channels = sound.channels;
    // In place: each sample is read (into the filters) before its overtones are added to it.
    for (int channel = 0; channel < channels; ++channel) {
        Section low1 = Section::make(kLowPartCutoff, sound.sampleRate, false);
        Section low2 = Section::make(kLowPartCutoff, sound.sampleRate, false);
        Section high1 = Section::make(kOvertoneCutoff, sound.sampleRate, true);
        Section high2 = Section::make(kOvertoneCutoff, sound.sampleRate, true);
        for (int64_t i = 0; i < frames; ++i) {
            float& sample = sound.samples[static_cast<size_t>(i * channels + channel)];
            const double low = low2.run(low1.run(sample));
            // Rectified and softly clipped: even and odd overtones of every low note.
            const double bent = std::fabs(low) + 0.5 * std::tanh(3.0 * low);
            sample += static_cast<float>(amount * high2.run(high1.run(bent)));
        }
    }
}

void softenPeaks(SampleBuffer& sound, float peakAfter) {
    const float peak = sound.peak();
    if (peakAfter <= 0.0f || peak <= peakAfter) return;
    // Unchanged below the knee; above it, eased towards twice the knee. The knee is found so that the
    // highest peak lands on peakAfter.
    auto shape = [](float size, float knee) {
        return size <= knee ? size : knee + knee * std::tanh((size - knee) / knee);
    };
    float low = peakAfter / 2.0f, high = peakAfter;
    for (int step = 0; step < 40; ++step) {
        const float knee = 0.5f * (low + high);
        (shape(peak, knee) > peakAfter ? high : low) = knee;
    }
    const float knee = low;
    for (float& x : sound.samples) x = std::copysign(shape(std::fabs(x), knee), x);
}

}  // namespace bl::phone_voicing
