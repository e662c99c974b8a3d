// A scene with one node and a tween system driven by hand-set game times.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace bl {

class TweenFixture : public ::testing::Test {
protected:
    // The tween update of a frame at game time t.
    void at(double t) {
        now = t;
        tweens.update(t);
    }
    // Frames of 1/60 s until game time t.
    void framesUntil(double t) {
        while (now + 1e-9 < t) at(now + 1.0 / 60.0);
    }
    std::function<void()> note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }

    Scene scene;
    TweenSystem tweens;
    Node* node = scene.createNode("Box");
    double now = 0.0;
    std::vector<std::string> journal;
};

}  // namespace bl
