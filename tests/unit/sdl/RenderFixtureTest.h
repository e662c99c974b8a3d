// The render fixture (tests/fixtures/render) in a headless run on a 640×360 screen, drawn by one
// offscreen renderer shared by the whole suite. Run with SDL_VIDEODRIVER=offscreen; without a display
// the renderer picks that driver itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "app/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace bl {

class RenderFixtureTest : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kScreen{640, 360};

    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        renderer_ = OffscreenRenderer::create(kScreen, creationError_);
    }
    static void TearDownTestSuite() { renderer_.reset(); }

    RenderFixtureTest() : runner_(settings()) {
        root_ = SceneLoader::load(runner_.engine(), BL_TESTS_DIR "/fixtures/render/RenderFixture.json");
        runner_.runFor(0.5);
    }
    void SetUp() override {
        ASSERT_NE(renderer_, nullptr) << creationError_;
        ASSERT_NE(root_, nullptr);
    }

    PixelImage frame() {
        renderer_->render(runner_.engine());
        return renderer_->readPixels();
    }
    Node& node(const std::string& name) {
        Node* found = runner_.scene().find(name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : *root_;
    }
    Camera& camera() { return *Camera::main(); }
    // Where a world point shows, in pixels from the bottom left.
    glm::vec2 pixelOf(const glm::vec3& world) { return glm::vec2(camera().worldToScreenPoint(world)); }
    glm::vec2 pixelOf(const std::string& name) { return pixelOf(node(name).position()); }

    HeadlessRunner& runner() { return runner_; }
    OffscreenRenderer& renderer() { return *renderer_; }

private:
    static HeadlessSettings settings() {
        HeadlessSettings s;
        s.screen = kScreen;
        return s;
    }

    static inline std::unique_ptr<OffscreenRenderer> renderer_;
    static inline std::string creationError_;
    HeadlessRunner runner_;
    Node* root_ = nullptr;
};

// Channel by channel, at most `tolerance` apart.
inline bool closeTo(glm::u8vec4 pixel, glm::vec3 color, int tolerance) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(static_cast<int>(pixel[c]) - static_cast<int>(std::lround(color[c] * 255.0f))) > tolerance)
            return false;
    return true;
}

// The colour lit by some light between dim and bright: the pixel is the colour scaled by one factor.
inline bool shadedFrom(glm::u8vec4 pixel, glm::vec3 color, float dim, float bright, int tolerance) {
    const glm::vec3 seen = glm::vec3(pixel) / 255.0f;
    const float factor = glm::dot(seen, color) / glm::dot(color, color);
    return factor >= dim && factor <= bright && closeTo(pixel, color * factor, tolerance);
}

}  // namespace bl
