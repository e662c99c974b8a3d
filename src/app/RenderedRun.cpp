/*
 * Adds drawing to a headless run by hooking into its runner: attach creates an offscreen renderer
 * and answers screenshot requests with it, and timeEveryFrame draws and times each frame for
 * writeFrameTimes to report. The hooks point into this object, so the destructor takes them out.
 * Built without the window platform, attach fails with a message and the rest does nothing.
 */
#include "app/RenderedRun.h"

#include "platform/headless/HeadlessRunner.h"
#ifdef BL_HAVE_SDL
#include <fstream>

#include "app/FramePhase.h"
#include "game/core/GameModel.h"
#include "platform/sdl/FrameTimeReport.h"
#include "platform/sdl/OffscreenRenderer.h"
#endif

namespace bl {

#ifdef BL_HAVE_SDL

struct RenderedRun::Drawing {
    std::unique_ptr<OffscreenRenderer> renderer;
    // The renderer is given this field's address and the frame observer reads it, so it must not
    // move while frames are timed.
    RenderStageTimes times;
    std::unique_ptr<FrameTimeReport> report;
};

std::unique_ptr<RenderedRun> RenderedRun::attach(HeadlessRunner& runner, std::string& error) {
    auto drawing = std::make_unique<Drawing>();
    drawing->renderer = OffscreenRenderer::create(runner.platform().screenSize(), error);
    if (!drawing->renderer) return nullptr;
    std::unique_ptr<RenderedRun> run(new RenderedRun(runner, std::move(drawing)));
    // The handler holds a plain pointer to the renderer and a reference to the runner, so the
    // runner must outlive the RenderedRun.
    runner.platform().setScreenshotHandler(
        [&runner, renderer = run->drawing_->renderer.get()](const std::string& path) {
            return renderer->capture(runner.engine(), path);
        });
    return run;
}

void RenderedRun::render() { drawing_->renderer->render(runner_.engine()); }

void RenderedRun::timeEveryFrame() {
    // Read once: a later change of the graphics setting alters neither the goal nor the label of
    // this report.
    const bool high = GameModel::Instance().GraphicsState();
    drawing_->report = std::make_unique<FrameTimeReport>(frameGoalMs(high), high ? "high" : "low");
    drawing_->renderer->timeStages(&drawing_->times);
    runner_.setFrameObserver([this] {
        drawing_->renderer->render(runner_.engine(), true);  // as the window does: an unchanged frame is kept
        drawing_->report->add(currentFramePhase(), drawing_->times);
    });
}

// Fails unless timeEveryFrame was called before. The single flush check covers a file that could
// not be opened as well as a failed write, since the stream keeps its error state.
bool RenderedRun::writeFrameTimes(const std::string& path, std::string& error) const {
    if (!drawing_->report) return error = "no frames were timed", false;
    std::ofstream out(path);
    drawing_->report->write(out);
    if (!out.flush()) return error = "cannot write " + path, false;
    return true;
}

#else

// Empty, but defined, because the unique_ptr member needs a complete type to delete.
struct RenderedRun::Drawing {};

std::unique_ptr<RenderedRun> RenderedRun::attach(HeadlessRunner&, std::string& error) {
    error =
        "this brasslock was built without the window platform (SDL2 and libepoxy), so it cannot render; "
        "scripts/setup installs them, then build again";
    return nullptr;
}

void RenderedRun::render() {}
void RenderedRun::timeEveryFrame() {}
bool RenderedRun::writeFrameTimes(const std::string&, std::string& error) const {
    return error = "built without the window platform", false;
}

#endif

RenderedRun::RenderedRun(HeadlessRunner& runner, std::unique_ptr<Drawing> drawing)
    : runner_(runner), drawing_(std::move(drawing)) {}

// Both hooks are cleared before the drawing they point to is destroyed with the members.
RenderedRun::~RenderedRun() {
    runner_.setFrameObserver({});
    runner_.platform().setScreenshotHandler({});
}

}  // namespace bl
