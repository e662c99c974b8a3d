// What the graphics setting changes: the frame rate, the texture detail, the bloom effect and the layers
// the main camera draws. Low quality draws only layers 0, 2, 4, 5 and 8.
#pragma once

namespace bl {

struct GraphicsQuality {
    int targetFrameRate;
    int textureMipmapLimit;  // mipmap levels skipped: 1 draws textures at half resolution
    bool bloom;
    int cullingMask;  // -1: every layer

    static constexpr GraphicsQuality forSetting(bool high) {
        return high ? GraphicsQuality{60, 0, true, -1} : GraphicsQuality{30, 1, false, 309};
    }
};

}  // namespace bl
