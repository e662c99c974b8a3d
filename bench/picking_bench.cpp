// Picking under a finger in a room-sized scene: 1,000 shaped objects with fitted colliders under turned
// and scaled parents, the main camera at z = -20 looking along +z on a 1280×720 screen.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Picker.h"
#include "engine/input/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestScreenPlatform.h"

namespace {

// Ten groups of a hundred objects, each group turned and stretched a little differently.
struct PickingScene {
    bl::TestScreenPlatform platform;
    bl::Engine engine{platform};
    std::vector<glm::vec2> pixels;

    PickingScene() {
        bl::Scene& scene = engine.scene();
        bl::Node* cameraNode = scene.createNode("MainCamera");
        cameraNode->setPosition({0.0f, 0.0f, -20.0f});
        cameraNode->addComponent<bl::Camera>()->orthographicSize = 5.0f;
        bl::Node* room = scene.createNode("Room");
        for (int g = 0; g < 10; ++g) {
            bl::Node* group = scene.createNode("Group" + std::to_string(g), room);
            group->setLocalPosition({-7.0f + 1.5f * static_cast<float>(g), 0.0f, static_cast<float>(g)});
            group->setLocalEulerAngles({5.0f * static_cast<float>(g), 10.0f * static_cast<float>(g), 3.0f});
            group->setLocalScale({1.0f, 1.0f + 0.05f * static_cast<float>(g), 0.8f});
            for (int i = 0; i < 100; ++i) {
                bl::Node* object = scene.createNode("i_C__Object" + std::to_string(i), group);
                object->setLocalPosition(
                    {0.3f * static_cast<float>(i % 10) - 1.5f, 0.8f * static_cast<float>(i / 10) - 4.0f, 0.1f * i});
                object->addComponent<bl::Shape>(bl::ShapeKind::Box, glm::vec3(0.25f, 0.5f, 0.25f));
                object->addComponent<bl::BoxCollider>()->size();  // fitted now, as content does
                object->addComponent<bl::Selectable>();
            }
        }
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                pixels.push_back({80.0f + 160.0f * static_cast<float>(x), 90.0f + 180.0f * static_cast<float>(y)});
        engine.step(1.0f / 60.0f);
    }
};

void BM_PickUnderFinger(benchmark::State& state) {
    PickingScene world;
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const bl::PickHit hit = bl::Picker::pick(world.engine.scene(), world.pixels[next]);
        hits += hit.collider != nullptr;
        benchmark::DoNotOptimize(hit);
        next = (next + 1) % world.pixels.size();
    }
    state.counters["hit share"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PickUnderFinger)->Unit(benchmark::kMicrosecond);

// A whole tap through the platform queue: finger down (pick, select) and up (pick, release report).
void BM_TapThroughInput(benchmark::State& state) {
    PickingScene world;
    size_t next = 0;
    bl::InputSystem& input = world.engine.input();
    double now = 1.0;
    for (auto _ : state) {
        const glm::vec2 pixel = world.pixels[next];
        input.pointerDown(0, pixel);
        input.dispatch(world.engine.scene(), now);
        input.pointerUp(0, pixel);
        input.dispatch(world.engine.scene(), now + 0.05);
        now += 1.0;
        next = (next + 1) % world.pixels.size();
    }
}
BENCHMARK(BM_TapThroughInput)->Unit(benchmark::kMicrosecond);

}  // namespace
