// One frame of a room-sized scene drawn at 1280×720 by the GL renderer: a backdrop canvas of 22 pictures,
// 300 shapes of every kind, an interface of panels, inventory slots with 3D items and 40 text labels, and bloom. Meant
// for Mesa's software rasteriser on two threads (LP_NUM_THREADS=2, set here unless given) under
// SDL_VIDEODRIVER=offscreen, the setting where the low graphics quality must hold 30 fps without a GPU. Reports the
// median frame.
#include <benchmark/benchmark.h>

#ifdef BL_HAVE_SDL

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {

using bl::Node;
using bl::ShapeKind;

// Callers index this with a remainder of 6, so a kind added here is not used until those
// remainders change too.
constexpr ShapeKind kKinds[] = {ShapeKind::Box,  ShapeKind::Cylinder, ShapeKind::Sphere,
                                ShapeKind::Quad, ShapeKind::Cone,     ShapeKind::Wedge};

// Colours repeat after eight, so 9 gives the same as 1. The index must not be negative, because
// the remainder would be negative as well.
glm::vec4 paletteColor(int i) {
    static const glm::vec4 palette[] = {{0.55f, 0.36f, 0.21f, 1}, {0.72f, 0.70f, 0.64f, 1}, {0.82f, 0.27f, 0.23f, 1},
                                        {0.24f, 0.47f, 0.82f, 1}, {0.18f, 0.61f, 0.58f, 1}, {0.88f, 0.70f, 0.25f, 1},
                                        {0.43f, 0.36f, 0.29f, 1}, {0.55f, 0.55f, 0.55f, 1}};
    return palette[i % 8];
}

// Both anchors are set to the same point, so the rectangle hangs from one spot of its parent and
// keeps the given size. Anchors run from 0 to 1: {0.5, 1} is the middle of the top edge, and a
// negative y in the position leads down from there.
Node* rect(bl::Scene& scene, Node* parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
           glm::vec2 size) {
    Node* node = scene.createNode(name, parent);
    node->setLayer(5);
    auto* r = node->addComponent<bl::RectTransform>();
    r->setAnchors(anchor, anchor);
    r->setSizeDelta(size);
    r->setAnchoredPosition(position);
    return node;
}

void label(bl::Scene& scene, Node* parent, const std::string& name, const std::string& words, float size) {
    // The zero position and size are only placeholders. The call to fillParent then stretches the
    // label over its parent, which is what centres the words on a panel or button.
    Node* node = rect(scene, parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
    node->getComponent<bl::RectTransform>()->fillParent();
    auto* text = node->addComponent<bl::Text>();
    text->setText(words);
    text->setFontSize(size);
    text->color = {0.95f, 0.93f, 0.89f, 1.0f};
    text->alignment = bl::TextAlignment::MiddleCenter;
}

// Walls and floor, then 294 pieces of furniture and clutter in rows from the back wall forwards.
void buildRoom(bl::Scene& scene) {
    Node* room = scene.createNode("BenchRoom");
    // Gives the node back so that the loop below can turn each piece of clutter. The walls ignore
    // the result.
    auto piece = [&](const std::string& name, ShapeKind kind, glm::vec3 position, glm::vec3 size, glm::vec4 color) {
        Node* node = scene.createNode(name, room);
        node->setPosition(position);
        node->addComponent<bl::Shape>(kind, size, color);
        return node;
    };
    piece("Floor", ShapeKind::Box, {0, -4.25f, 0}, {20, 0.5f, 16}, {0.43f, 0.36f, 0.29f, 1});
    piece("BackWall", ShapeKind::Box, {0, 1, 8.25f}, {20, 10, 0.5f}, {0.72f, 0.70f, 0.64f, 1});
    piece("LeftWall", ShapeKind::Box, {-9.5f, 1, 0}, {0.5f, 10, 16}, {0.66f, 0.64f, 0.58f, 1});
    piece("RightWall", ShapeKind::Box, {9.5f, 1, 0}, {0.5f, 10, 16}, {0.66f, 0.64f, 0.58f, 1});
    piece("Ceiling", ShapeKind::Box, {0, 6.25f, 0}, {20, 0.5f, 16}, {0.6f, 0.58f, 0.54f, 1});
    piece("Rug", ShapeKind::Box, {0, -3.98f, 1}, {8, 0.04f, 5}, {0.5f, 0.22f, 0.2f, 1});
    // The six pieces above and these 294 make the 300 shapes. They fill 14 rows of 21: columns run
    // from x = -8.5 to 8.5, and each row stands 0.62 higher and 0.45 nearer to the camera than the
    // one before, so row 13 is at y = 4.46 and z = 1.65.
    for (int i = 0; i < 294; ++i) {
        const int column = i % 21, row = i / 21;
        // Neighbours always differ in kind, and 294 / 6 gives 49 pieces of each.
        const ShapeKind kind = kKinds[(i * 7) % 6];
        const glm::vec3 position{-8.5f + 0.85f * static_cast<float>(column),
                                 -3.6f + 0.62f * static_cast<float>(row % 14), 7.5f - 0.45f * static_cast<float>(row)};
        // Widths go through five steps from 0.35 to 0.75, and the turn below through seven from 0
        // to 78 degrees, so equal pieces do not line up.
        const float s = 0.35f + 0.1f * static_cast<float>(i % 5);
        Node* node = piece("Clutter" + std::to_string(i), kind, position, glm::vec3(s, s * 1.2f, s), paletteColor(i));
        node->setLocalEulerAngles({0.0f, 13.0f * static_cast<float>(i % 7), 0.0f});
    }
}

// A title bar, a hint panel, a menu of 24 lines, eight inventory slots with counts and 3D items, and
// four buttons: 40 labels.
void buildInterface(bl::Scene& scene) {
    Node* canvasNode = scene.createNode("BenchInterface");
    canvasNode->setLayer(5);
    auto* canvas = canvasNode->addComponent<bl::Canvas>();
    canvas->referenceResolution = {1920, 1080};
    // At 1280×720 the width and the height both ask for a scale of 2/3 (1280 / 1920 and 720 /
    // 1080), so this weighting matters only on screens of another shape.
    canvas->matchWidthOrHeight = 0.5f;
    canvas->planeDistance = 10.0f;
    auto picture = [](Node* node, const char* sprite, glm::vec4 color) {
        auto* image = node->addComponent<bl::Image>();
        image->sprite = sprite;
        image->color = color;
    };
    const glm::vec4 panel{0.09f, 0.1f, 0.13f, 0.85f};
    Node* title = rect(scene, canvasNode, "Title", {0.5f, 1}, {0, -90}, {760, 150});
    picture(title, "Rounded", panel);
    // The labels mix Cyrillic and Latin letters, so the frame needs glyphs of both scripts.
    label(scene, title, "TitleText", "Мастерская — Workshop", 60);
    Node* hint = rect(scene, canvasNode, "Hint", {0.5f, 0}, {0, 120}, {1200, 110});
    picture(hint, "Rounded", panel);
    label(scene, hint, "HintText", "Поверните ключ, чтобы открыть дверь · Turn the key to open the door", 34);
    Node* menu = rect(scene, canvasNode, "Menu", {0, 0.5f}, {300, 0}, {480, 820});
    picture(menu, "Gradient", panel);
    // Lines are 32 apart and 30 high, which leaves a gap of 2. The last one sits at -30 - 32 * 23
    // = -766, still inside the menu's height of 820.
    for (int i = 0; i < 24; ++i) {
        Node* line = rect(scene, menu, "Line" + std::to_string(i), {0.5f, 1}, {0, -30.0f - 32.0f * i}, {440, 30});
        label(scene, line, "LineText", "Пункт " + std::to_string(i + 1) + " · Entry number " + std::to_string(i + 1),
              24);
    }
    for (int i = 0; i < 8; ++i) {
        Node* slot =
            rect(scene, canvasNode, "Slot" + std::to_string(i), {1, 0}, {-110, 120.0f + 120.0f * i}, {110, 110});
        picture(slot, "RoundedSmall", {0.15f, 0.17f, 0.21f, 0.85f});
        // The item is a real shape inside the interface, so its size of 60 is in canvas units,
        // against a slot of 110. It is moved 40 towards the camera, out of the plane of the slot's
        // picture.
        Node* item = scene.createNode("Item", slot);
        item->setLayer(5);
        item->setLocalPosition({0, 0, -40});
        item->setLocalEulerAngles({20.0f, 30.0f + 15.0f * i, 0.0f});
        item->addComponent<bl::Shape>(kKinds[i % 6], glm::vec3(60.0f), paletteColor(i + 2));
        Node* count = rect(scene, slot, "Count", {1, 0}, {-14, 14}, {40, 30});
        label(scene, count, "CountText", std::to_string(i + 1), 24);
    }
    for (int i = 0; i < 4; ++i) {
        Node* button =
            rect(scene, canvasNode, "Button" + std::to_string(i), {0, 1}, {110, -90.0f - 100.0f * i}, {180, 80});
        picture(button, "Pill", {0.82f, 0.27f, 0.23f, 1.0f});
        label(scene, button, "ButtonText", i % 2 ? "Меню" : "Hints", 30);
    }
}

// Behind the room, as every room has: a canvas of 22 overlapping pictures (sky, bands of distant walls).
void buildBackdrop(bl::Scene& scene) {
    // This canvas lies 400 from the camera and the interface 10. The back wall is less than 30
    // away, so the room is drawn between the two.
    Node* backdrop = scene.createNode("BenchBackdrop");
    backdrop->setLayer(5);
    auto* canvas = backdrop->addComponent<bl::Canvas>();
    canvas->sortOrder = -10;
    canvas->planeDistance = 400.0f;
    // Bands shrink from 1080 to 240 in height while their centres climb from -330 to 300. They
    // overlap heavily and are all part transparent, so many pixels are blended several times over.
    for (int i = 0; i < 22; ++i) {
        Node* band = rect(scene, backdrop, "Band" + std::to_string(i), {0.5f, 0.5f}, {0, 30.0f * (i - 11)},
                          {1920, 1080 - 40.0f * i});
        auto* image = band->addComponent<bl::Image>();
        image->sprite = i % 2 ? "Gradient" : "Rounded";
        image->color = glm::vec4(glm::vec3(paletteColor(i)) * 0.6f, 0.6f);
    }
}

// Builds the whole scene once and holds it for the benchmark. If no renderer can be made, the
// pointer stays null and error says why, so check renderer before using it. Members are destroyed
// in reverse order, the renderer before the runner whose engine it draws.
struct RenderScene {
    std::unique_ptr<bl::HeadlessRunner> runner;
    std::unique_ptr<bl::OffscreenRenderer> renderer;
    std::string error;

    RenderScene() {
        // The last argument of 0 keeps a value the caller has already set. Both variables must be
        // in place before the renderer is created, since the video driver is chosen when SDL
        // starts.
        setenv("LP_NUM_THREADS", "2", 0);
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        bl::HeadlessSettings settings;
        settings.screen = {1280, 720};
        runner = std::make_unique<bl::HeadlessRunner>(settings);
        bl::Scene& scene = runner->scene();
        Node* eye = scene.createNode("MainCamera");
        // The camera stands high and looks 10 degrees down. Its line of sight drops by about 3.5
        // over 20 units and so crosses z = 0 near y = 1, the middle height of the walls.
        eye->setPosition({0, 4.6f, -20});
        eye->setLocalEulerAngles({10, 0, 0});
        eye->addComponent<bl::Camera>()->orthographicSize = 5.0f;
        auto* bloom = eye->addComponent<bl::Bloom>();
        bloom->intensity = 1.0f;
        bloom->threshold = 0.8f;
        buildBackdrop(scene);
        buildRoom(scene);
        buildInterface(scene);
        // This is the only engine step. The timed loop draws without stepping, so each frame shows
        // the same state and the figures cover rendering alone.
        runner->step();
        renderer = bl::OffscreenRenderer::create({1280, 720}, error);
    }
};

void BM_RenderRoomFrame(benchmark::State& state) {
    // The library may call this function several times while it looks for a suitable number of
    // iterations. The static scene is built on the first call and reused afterwards.
    static RenderScene scene;
    if (!scene.renderer) {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    scene.renderer->render(scene.runner->engine());  // warm: shaders, glyph atlas
    scene.renderer->finish();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.renderer->render(scene.runner->engine());
        // GL calls may return before anything is drawn, so the clock is read only after finish has
        // waited for the work. Without it the figure would show little more than the time to queue
        // the commands.
        scene.renderer->finish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Only the middle element has to be in its sorted place, so a full sort is not needed. With an
    // even count this takes the upper of the two middle values: of 4 frames, the third smallest.
    std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.SetLabel(scene.renderer->description());
}
// Two seconds give the median a fair number of samples, about 60 at 30 fps.
BENCHMARK(BM_RenderRoomFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

#else

// Keeps the benchmark's name in the list of a build without these libraries, where it reports the
// reason in place of a figure.
void BM_RenderRoomFrame(benchmark::State& state) { state.SkipWithError("built without SDL2 and libepoxy"); }
BENCHMARK(BM_RenderRoomFrame);

#endif
