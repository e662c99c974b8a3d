#include "platform/headless/HeadlessPlatform.h"

namespace bl {

HeadlessPlatform::HeadlessPlatform(HeadlessSettings settings) : settings_(std::move(settings)) {}

DeviceTime HeadlessPlatform::localTime() const {
    // Sixty steps of 1/60 s add up to a hair under a second; that hair must not cost a whole second.
    return settings_.startTime.plusSeconds(elapsed_ - clockSetAt_ + 1e-6);
}

void HeadlessPlatform::setLocalTime(const DeviceTime& time) {
    settings_.startTime = time;
    clockSetAt_ = elapsed_;
}

}  // namespace bl
