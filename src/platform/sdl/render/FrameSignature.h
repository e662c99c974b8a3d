// A 64-bit fingerprint of everything a frame is drawn from (shapes, quads, effects, sizes): two frames with
// the same fingerprint give the same picture, so the second need not be drawn at all.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

#include <glm/glm.hpp>

namespace bl {

class FrameSignature {
public:
    uint64_t value() const { return hash_; }

    void add(const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
    }
    template <typename T>
    void add(const T& value) {
        add(&value, sizeof(T));
    }
    template <typename T>
    void addAll(std::span<const T> values) {
        add(values.size());
        add(values.data(), values.size_bytes());
    }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace bl
