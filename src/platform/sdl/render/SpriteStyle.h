// How an interface picture is drawn from its sprite name: the built-in patterns an asset may ask for.
//   ""              plain rectangle                 "Rounded"  rounded corners (16 canvas units)
//   "RoundedSmall"  rounded corners (8)             "Pill"     fully rounded ends
//   "Circle"        an ellipse filling the rect     "Frame"    a rounded outline, 4 units thick
//   "Gradient"      rounded, shaded top to bottom   "Soft"     a soft round glow (also "glow")
// and the icons, centred and fitted into the short side: "arrowLeft", "arrowRight" (turn chevrons), "arrowBack" (a
// return arrow), "bulb", "gear", "globe", "person". Case does not matter ("rounded" is "Rounded"). Any other name is
// drawn as "Rounded" (and named once in the log).
#pragma once

#include <string_view>

#include "platform/sdl/render/ScreenQuad.h"

namespace bl {

struct SpriteStyle {
    QuadPattern pattern = QuadPattern::Box;
    float cornerRadius = 0.0f;  // in the picture's own units
    float thickness = 0.0f;     // rings only

    static SpriteStyle forSprite(std::string_view sprite);
};

}  // namespace bl
