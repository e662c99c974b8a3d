/*
 * Visits the stops in order with one offscreen renderer, times some frames of each when asked, and
 * saves a PNG. A stop that fails is counted and the tour goes on, so one run shows all the
 * failures.
 */
#include "platform/sdl/Tour.h"

#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/FrameTimeReport.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace bl {

int runTour(HeadlessRunner& runner, const std::string& folder, const std::vector<TourStop>& stops,
            const TourTiming& timing) {
    std::string problem;
    const auto renderer = OffscreenRenderer::create(runner.platform().screenSize(), problem);
    if (!renderer) {
        std::cerr << "brasslock: " << problem << "\n";
        return 2;
    }
    int missing = 0;
    for (const TourStop& stop : stops) {
        if (!stop.show(runner)) {
            ++missing;
            continue;
        }
        if (timing.report && timing.frames > 0) {
            RenderStageTimes times;
            renderer->render(runner.engine());  // the stop's first picture may compile shaders or fill the atlas
            renderer->timeStages(&times);
            for (int frame = 0; frame < timing.frames; ++frame) {
                // Timed frames advance the game, so with 30 frames the PNG shows the stop 30 steps
                // later.
                runner.step();
                renderer->render(runner.engine());
                timing.report->add(stop.name, times);
            }
            // times ends with this block, so the renderer must let go of it before capture renders
            // again.
            renderer->timeStages(nullptr);
        }
        const std::string path = (std::filesystem::path(folder) / (stop.name + ".png")).string();
        if (renderer->capture(runner.engine(), path))
            Log::info("Tour: " + path);
        else
            ++missing;
    }
    return missing == 0 ? 0 : 1;
}

}  // namespace bl
