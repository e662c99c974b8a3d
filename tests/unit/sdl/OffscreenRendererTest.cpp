// Without any GL to draw with, the offscreen renderer is not made and says why.
#ifdef BL_HAVE_SDL  // the windowed platform is built only where SDL2 and libepoxy are found

#include <gtest/gtest.h>

#include <string>

#include "ScopedEnvironment.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace bl {
namespace {

TEST(OffscreenRendererTest, WithoutAVideoDriverCreationFailsWithAClearMessage) {
    ScopedEnvironment driver("SDL_VIDEODRIVER", "no-such-driver");
    std::string error;
    EXPECT_EQ(OffscreenRenderer::create({320, 180}, error), nullptr);
    EXPECT_EQ(error.rfind("Cannot render offscreen: SDL video does not start: ", 0), 0u) << error;
}

}  // namespace
}  // namespace bl

#endif  // BL_HAVE_SDL
