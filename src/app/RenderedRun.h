// A headless run that also draws: an offscreen renderer of the run's screen size answers the platform's
// screenshots (`screenshot FILE`, the game's screenshot key) with the picture of the scene at that moment.
// Without the window platform in the build, or without GL, there is none and the error says why.
#pragma once

#include <memory>
#include <string>

namespace bl {

class HeadlessRunner;
class RenderedRun {
public:
    static std::unique_ptr<RenderedRun> attach(HeadlessRunner& runner, std::string& error);
    // Takes the screenshot handler away again.
    ~RenderedRun();
    RenderedRun(const RenderedRun&) = delete;
    RenderedRun& operator=(const RenderedRun&) = delete;

    // Draws the scene as it is now (the last frame of a run, so a drawing fault shows in every run).
    void render();
    // From now on every frame the run steps is drawn as the window would (a frame the same as the last is kept) and
    // timed stage by stage, under the place on screen.
    void timeEveryFrame();
    // The table of those times (see FrameTimeReport) into path, with the goal of the graphics setting in use;
    // false with the reason when it cannot be written.
    bool writeFrameTimes(const std::string& path, std::string& error) const;

private:
    struct Drawing;  // the renderer, where the build has one
    RenderedRun(HeadlessRunner& runner, std::unique_ptr<Drawing> drawing);

    HeadlessRunner& runner_;
    std::unique_ptr<Drawing> drawing_;
};

}  // namespace bl
