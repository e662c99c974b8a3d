#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace bl {

FramePacer::FramePacer()
    : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())), start_(SDL_GetPerformanceCounter()) {}

double FramePacer::now() const { return static_cast<double>(SDL_GetPerformanceCounter() - start_) / frequency_; }

double FramePacer::beginFrame() {
    const double time = now();
    const double step = frameBegan_ < 0.0 ? 1.0 / 60.0 : time - frameBegan_;
    frameBegan_ = time;
    return std::clamp(step, 0.0, kLongestStep);
}

void FramePacer::endFrame(int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    const double period = 1.0 / framesPerSecond;
    const double time = now();
    // On schedule the next frame is due one period after the last due time; a frame that ran late
    // starts the schedule again rather than rushing frames to catch up.
    nextDue_ = nextDue_ + period < time ? time : nextDue_ + period;
    const double left = nextDue_ - time;
    if (left >= 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

}  // namespace bl
