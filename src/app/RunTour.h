// `brasslock tour DIR`: the game headless, rendered offscreen, one PNG per room view, zoomed place, the
// start screen and each menu panel. Returns 0 when every picture was written, 1 when some were not, 2
// when nothing could be drawn (no window platform in the build, or no GL).
#pragma once

namespace bl {

struct AppOptions;

int runTour(const AppOptions& options);

}  // namespace bl
