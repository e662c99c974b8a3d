// One seedable stream of uniform random numbers. The engine keeps two: game logic and visual effects,
// so a scripted run with --seed repeats exactly whatever the effects draw. The numbers are the same on
// every standard library (std::uniform_int_distribution is not: the browser build's differs), so a seed
// plays the same game natively and in the browser.
#pragma once

#include <cstdint>
#include <random>

namespace bl {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t seed) { engine_.seed(seed); }

    // An integer in [min, maxExclusive); min when the range is empty.
    int range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
        return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(below(span)));
    }
    // A float in [min, max].
    float range(float min, float max) {
        if (max <= min) return min;
        return min + (max - min) * static_cast<float>(engine_() >> 40) / static_cast<float>((1ull << 24) - 1);
    }
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }
    bool chance(float probability) { return value() < probability; }

private:
    // Uniform in [0, span): the high half of a 64×64-bit product, drawing again in the rare biased case
    // (Lemire's method, as GCC's library draws it, so earlier seeds keep their games).
    uint64_t below(uint64_t span) {
        uint64_t low = 0;
        uint64_t high = multiply(engine_(), span, low);
        if (low < span) {
            const uint64_t threshold = (0 - span) % span;
            while (low < threshold) high = multiply(engine_(), span, low);
        }
        return high;
    }
    static uint64_t multiply(uint64_t a, uint64_t b, uint64_t& low) {
        const uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32, bLow = b & 0xffffffffu, bHigh = b >> 32;
        const uint64_t lowLow = aLow * bLow, highLow = aHigh * bLow, lowHigh = aLow * bHigh;
        const uint64_t middle = (lowLow >> 32) + (highLow & 0xffffffffu) + lowHigh;
        low = (middle << 32) | (lowLow & 0xffffffffu);
        return aHigh * bHigh + (highLow >> 32) + (middle >> 32);
    }

    std::mt19937_64 engine_;
};

}  // namespace bl
