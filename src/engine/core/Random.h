// One seedable stream of uniform random numbers. The engine keeps two: game logic and visual effects,
// so a scripted run with --seed repeats exactly whatever the effects draw.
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
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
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
    std::mt19937_64 engine_;
};

}  // namespace bl
