#include "platform/sdl/Tour.h"

#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace bl {

int runTour(HeadlessRunner& runner, const std::string& folder, const std::vector<TourStop>& stops) {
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
        const std::string path = (std::filesystem::path(folder) / (stop.name + ".png")).string();
        if (renderer->capture(runner.engine(), path))
            Log::info("Tour: " + path);
        else
            ++missing;
    }
    return missing == 0 ? 0 : 1;
}

}  // namespace bl
