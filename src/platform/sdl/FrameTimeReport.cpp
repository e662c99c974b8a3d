/*
 * Groups frame times by phase and prints them as a fixed-width table followed by two summary
 * lines. add only stores; the sorting and counting happen in write, which formats each phase
 * through row and then passes the frames of all phases together through the same function.
 * Percentiles and the over-goal share use drawn frames only.
 */
#include "platform/sdl/FrameTimeReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace bl {
namespace {

using Stage = std::function<double(const RenderStageTimes&)>;

// The heading and the rows both walk this one list, so a stage added here gets its column in both,
// in the same order. It is built on first use.
const std::vector<std::pair<const char*, Stage>>& stages() {
    static const std::vector<std::pair<const char*, Stage>> list = {
        {"frame", [](const RenderStageTimes& t) { return t.total(); }},
        {"prepare", [](const RenderStageTimes& t) { return t.prepare; }},
        {"backdrop", [](const RenderStageTimes& t) { return t.backdrop; }},
        {"room", [](const RenderStageTimes& t) { return t.room; }},
        {"interface", [](const RenderStageTimes& t) { return t.interface; }},
        {"post", [](const RenderStageTimes& t) { return t.post; }},
    };
    return list;
}

std::string row(const std::string& phase, const std::vector<RenderStageTimes>& all, double goalMs) {
    std::vector<RenderStageTimes> frames;
    double work = 0.0;
    // The work sum takes in kept frames as well, while only drawn ones go on to the percentiles.
    for (const RenderStageTimes& frame : all) {
        if (frame.drawn) frames.push_back(frame);
        work += frame.total();
    }
    char cell[96];
    std::snprintf(cell, sizeof cell, "%-34s %6zu %6zu %9.1f", phase.c_str(), frames.size(), all.size() - frames.size(),
                  work * 1000.0);
    std::string line = cell;
    for (const auto& [name, stage] : stages()) {
        std::vector<double> ms;
        ms.reserve(frames.size());
        for (const RenderStageTimes& frame : frames) ms.push_back(stage(frame) * 1000.0);
        std::snprintf(cell, sizeof cell, " %7.2f %7.2f", FrameTimeReport::percentile(ms, 50),
                      FrameTimeReport::percentile(ms, 99));
        line += cell;
    }
    const auto over = std::count_if(frames.begin(), frames.end(),
                                    [goalMs](const RenderStageTimes& t) { return t.total() * 1000.0 > goalMs; });
    // Without drawn frames the share is printed as 0, which avoids dividing by zero.
    std::snprintf(cell, sizeof cell, " %5.1f%%", frames.empty() ? 0.0 : 100.0 * over / frames.size());
    return line + cell;
}

}  // namespace

void FrameTimeReport::add(const std::string& phase, const RenderStageTimes& times) {
    // The map sorts by name, so order_ records each phase once, when it is first inserted, to keep
    // the order of arrival.
    auto [where, added] = frames_.try_emplace(phase);
    if (added) order_.push_back(phase);
    where->second.push_back(times);
}

// Takes the values by copy because it sorts them. For 10 values, p = 99 gives rank ceil(9.9) = 10,
// the largest, and p = 50 gives rank 5, the fifth smallest. The clamp lifts the rank 0 of p = 0 to
// 1, so the index never goes below zero.
double FrameTimeReport::percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(p / 100.0 * static_cast<double>(values.size()));
    const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(values.size()))) - 1;
    return values[index];
}

void FrameTimeReport::write(std::ostream& out) const {
    char head[96];
    std::snprintf(head, sizeof head, "%-34s %6s %6s %9s", "phase (ms: P50 P99 of drawn frames)", "drawn", "kept",
                  "work ms");
    out << head;
    for (const auto& [name, stage] : stages()) {
        // A space and 15 characters span the two 8-character columns, P50 and P99, that row prints
        // for each stage.
        std::snprintf(head, sizeof head, " %15s", name);
        out << head;
    }
    out << "   over\n";
    std::vector<RenderStageTimes> all;
    double worstP99 = 0.0;
    for (const std::string& phase : order_) {
        const auto& frames = frames_.at(phase);
        out << row(phase, frames, goalMs_) << "\n";
        all.insert(all.end(), frames.begin(), frames.end());
        std::vector<double> ms;
        for (const RenderStageTimes& frame : frames)
            if (frame.drawn) ms.push_back(frame.total() * 1000.0);
        // A phase with no drawn frames yields 0 and cannot raise the worst value.
        worstP99 = std::max(worstP99, percentile(ms, 99));
    }
    out << row("all", all, goalMs_) << "\n";
    std::vector<double> allMs;
    for (const RenderStageTimes& frame : all)
        if (frame.drawn) allMs.push_back(frame.total() * 1000.0);
    char summary[160];
    std::snprintf(summary, sizeof summary, "%s: all drawn frames P50 %.2f ms, P99 %.2f ms\n", label_.c_str(),
                  percentile(allMs, 50), percentile(allMs, 99));
    out << summary;
    // The verdict rests on the slowest phase, not on all frames together, so many quick frames
    // elsewhere cannot hide one slow phase. Exactly reaching the goal counts as met.
    std::snprintf(summary, sizeof summary, "%s: worst phase P99 %.2f ms against the goal of %.1f ms: %s\n",
                  label_.c_str(), worstP99, goalMs_, worstP99 <= goalMs_ ? "met" : "missed");
    out << summary;
}

}  // namespace bl
