// Collects the stage times of rendered frames under named phases ("WorkshopRoom-FRONT", "panel HintsPanel") and
// writes a table of their medians and 99th percentiles, with the share of frames over a frame-time goal. Frames left
// out because nothing changed ("kept") count only in the phase's total work.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/render/Renderer.h"

namespace bl {

// The frame time a graphics setting is held to: 60 frames a second at high; at low (the setting for slow phones) a
// frame within 8 ms, so that a phone several times slower than the software renderer still keeps 30 a second.
constexpr double frameGoalMs(bool highGraphics) { return highGraphics ? 1000.0 / 60.0 : 8.0; }

class FrameTimeReport {
public:
    // goalMs: the frame time to hold (16.7 at the high graphics setting, 8 at low); label names it.
    FrameTimeReport(double goalMs, std::string label) : goalMs_(goalMs), label_(std::move(label)) {}

    void add(const std::string& phase, const RenderStageTimes& times);
    // One line per phase in the order first seen, then "all"; times in milliseconds.
    void write(std::ostream& out) const;
    bool empty() const { return order_.empty(); }

    // The p-th percentile (0 … 100, nearest rank) of values; 0 for none.
    static double percentile(std::vector<double> values, double p);

private:
    double goalMs_;
    std::string label_;
    std::vector<std::string> order_;
    std::map<std::string, std::vector<RenderStageTimes>> frames_;
};

}  // namespace bl
