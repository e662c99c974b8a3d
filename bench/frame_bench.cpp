// One engine frame of a busy scene: 1,000 shaped objects with colliders, 200 running tweens and
// 20 animators. Goal: at most 0.25 ms a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Shape.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

// Each key is a time followed by x, y and z. The blade turns once in 2 seconds while it rises by 1
// and comes back. The path "Blade" must match the child's name created in the benchmark below.
constexpr const char* kSpinController = R"({
  "clips": {"Spin": {"length": 2, "curves": [
     {"path": "Blade", "property": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 360, 0]]},
     {"path": "Blade", "property": "position", "keys": [[0, 0, 0, 0], [1, 0, 1, 0], [2, 0, 0, 0]]}]}},
  "layers": [{"states": [{"name": "Spin", "clip": "Spin", "loop": true}]}]
})";

void BM_FrameOfABusyScene(benchmark::State& state) {
    bl::HeadlessRunner runner;
    bl::Scene& scene = runner.scene();
    bl::Node* camera = scene.createNode("MainCamera");
    camera->setLocalPosition({0, 0, -20});
    camera->addComponent<bl::Camera>();

    std::string error;
    auto controller = bl::parseAnimatorController(kSpinController, error);
    bl::Node* room = scene.createNode("Room");
    // Objects stand in a grid of 40 columns and 25 rows. Object 41, for example, is in column 1 of
    // row 1, at x = 0.5 - 10 = -9.5 and y = 0.4 - 5 = -4.6.
    for (int i = 0; i < 1000; ++i) {
        bl::Node* n = room->createChild("Object" + std::to_string(i));
        n->setLocalPosition({static_cast<float>(i % 40) * 0.5f - 10.0f, static_cast<float>(i / 40) * 0.4f - 5.0f, 0});
        n->addComponent<bl::Shape>(bl::ShapeKind::Box, glm::vec3(0.4f));
        n->addComponent<bl::BoxCollider>();
        // Objects 0 to 199 get a tween and 200 to 219 an animator, so no object has both. The
        // tweens loop without end, since a finished one would make later frames cheaper than the
        // first.
        if (i < 200) runner.engine().tweens().moveLocalY(n, n->localPosition().y + 0.3f, 1.0f).loops(-1);
        if (i >= 200 && i < 220) {
            // The blades are 20 further shapes, without colliders, on top of the 1,000 objects.
            n->createChild("Blade")->addComponent<bl::Shape>(bl::ShapeKind::Box, glm::vec3(0.1f, 0.5f, 0.1f));
            n->addComponent<bl::Animator>()->setController(controller);
        }
    }
    runner.runFor(0.1);  // every behaviour started, tweens under way
    for (auto _ : state) runner.step();
}
BENCHMARK(BM_FrameOfABusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
