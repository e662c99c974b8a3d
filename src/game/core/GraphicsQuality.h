// What the graphics setting changes: the frame rate, the texture detail, the bloom effect, the layers
// the main camera draws and the smooth edges (4 samples per pixel when high, none when low). Low quality draws only
// layers 0, 2, 4, 5 and 8.
#pragma once

namespace bl {

struct GraphicsQuality {
    int targetFrameRate;
    int textureMipmapLimit;  // mipmap levels skipped: 1 draws textures at half resolution
    bool bloom;
    int cullingMask;  // -1: every layer
    int smoothEdgeSamples;

    static constexpr GraphicsQuality forSetting(bool high) {
        return high ? GraphicsQuality{60, 0, true, -1, 4} : GraphicsQuality{30, 1, false, 309, 0};
    }
};

}  // namespace bl
