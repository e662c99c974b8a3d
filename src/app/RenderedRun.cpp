#include "app/RenderedRun.h"

#include "platform/headless/HeadlessRunner.h"
#ifdef BL_HAVE_SDL
#include "platform/sdl/OffscreenRenderer.h"
#endif

namespace bl {

#ifdef BL_HAVE_SDL

struct RenderedRun::Drawing {
    std::unique_ptr<OffscreenRenderer> renderer;
};

std::unique_ptr<RenderedRun> RenderedRun::attach(HeadlessRunner& runner, std::string& error) {
    auto drawing = std::make_unique<Drawing>();
    drawing->renderer = OffscreenRenderer::create(runner.platform().screenSize(), error);
    if (!drawing->renderer) return nullptr;
    std::unique_ptr<RenderedRun> run(new RenderedRun(runner, std::move(drawing)));
    runner.platform().setScreenshotHandler(
        [&runner, renderer = run->drawing_->renderer.get()](const std::string& path) {
            return renderer->capture(runner.engine(), path);
        });
    return run;
}

void RenderedRun::render() { drawing_->renderer->render(runner_.engine()); }

#else

struct RenderedRun::Drawing {};

std::unique_ptr<RenderedRun> RenderedRun::attach(HeadlessRunner&, std::string& error) {
    error =
        "this brasslock was built without the window platform (SDL2 and libepoxy), so it cannot render; "
        "scripts/setup installs them, then build again";
    return nullptr;
}

void RenderedRun::render() {}

#endif

RenderedRun::RenderedRun(HeadlessRunner& runner, std::unique_ptr<Drawing> drawing)
    : runner_(runner), drawing_(std::move(drawing)) {}

RenderedRun::~RenderedRun() { runner_.platform().setScreenshotHandler({}); }

}  // namespace bl
