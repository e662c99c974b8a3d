// One tween update with 200 running tweens on 200 nodes (the room-frame budget counts on this).
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr int kNodes = 200;
// Tween i reads and writes only element i, so no two of them share a value.
float alphas[kNodes];  // what the property tweens drive

// Endless ping-pong tweens, so every step of the benchmark has all 200 running.
void startTweens(bl::Scene& scene, bl::TweenSystem& tweens, bool mixed) {
    bl::Node* room = scene.createNode("Room");
    for (int i = 0; i < kNodes; ++i) {
        bl::Node* node = scene.createNode("Item" + std::to_string(i), room);
        // Durations run from 0.5 to 2.49 seconds, so the tweens do not all turn round in the same
        // update.
        const float d = 0.5f + 0.01f * i;
        bl::Tween tween;
        // Mixed runs deal out the four types in turn, 50 of each. Otherwise every node gets a
        // move.
        switch (mixed ? i % 4 : 0) {
            case 0:
                tween = tweens.moveLocal(node, {1.0f, 2.0f, 3.0f}, d);
                break;
            case 1:
                tween = tweens.rotateLocal(node, {0.0f, 90.0f, 0.0f}, d);
                break;
            case 2:
                tween = tweens.scaleLocal(node, 0.5f, d);
                break;
            default:
                // The index is captured by value because both functions are called long after this
                // pass of the loop has ended.
                tween = tweens.property<float>(
                    node, [i] { return alphas[i]; }, [i](float a) { alphas[i] = a; }, 0.0f, d);
        }
        tween.ease(bl::Easing::InOutSine).loops(-1);
    }
}

void runUpdates(benchmark::State& state, bool mixed) {
    bl::Scene scene;
    // Declared after the scene, so the tweens are destroyed first, while their nodes still exist.
    bl::TweenSystem tweens;
    startTweens(scene, tweens, mixed);
    double now = 0.0;
    // The first update, at time 0, stays outside the timing, so the loop measures tweens already
    // under way.
    tweens.update(now);
    for (auto _ : state) {
        // Time moves on by a fixed 1/60 second, however long an update really takes.
        now += 1.0 / 60.0;
        tweens.update(now);
    }
    state.counters["tweens"] = tweens.count();
}

void BM_TweenUpdate200Moves(benchmark::State& state) { runUpdates(state, false); }
void BM_TweenUpdate200Mixed(benchmark::State& state) { runUpdates(state, true); }

}  // namespace

BENCHMARK(BM_TweenUpdate200Moves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdate200Mixed)->Unit(benchmark::kMicrosecond);
