// Where a label's lines sit in its rectangle: nine anchors, named in assets as the enum reads
// ("UpperLeft" … "LowerRight").
#pragma once

namespace bl {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 left, 0.5 centre, 1 right.
inline float horizontalFactor(TextAlignment alignment) {
    return 0.5f * static_cast<float>(static_cast<int>(alignment) % 3);
}
// 0 top, 0.5 middle, 1 bottom.
inline float verticalFactor(TextAlignment alignment) {
    return 0.5f * static_cast<float>(static_cast<int>(alignment) / 3);
}

}  // namespace bl
