// `brasslock tour DIR`: one PNG per stop (each room and view, the start screen, each menu panel),
// rendered offscreen from a headless run. The caller knows the game and says what each stop shows;
// the tour renders and saves.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bl {

class FrameTimeReport;
class HeadlessRunner;

struct TourStop {
    std::string name;  // the file name without ".png": "WorkshopRoom-RIGHT"
    // Puts the stop on screen and lets it settle; false skips the stop (it says why itself).
    std::function<bool(HeadlessRunner&)> show;
};

// With frame times, each stop that showed also renders this many frames (the game running on), timed stage by
// stage into the report under the stop's name.
struct TourTiming {
    int frames = 0;
    FrameTimeReport* report = nullptr;
};

// Writes folder/<name>.png for every stop that showed. Returns 0 when every stop was written, 1 when
// some were not, 2 when no GL could be had (with a message on stderr).
int runTour(HeadlessRunner& runner, const std::string& folder, const std::vector<TourStop>& stops,
            const TourTiming& timing = {});

}  // namespace bl
