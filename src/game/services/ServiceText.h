// How the service records and screens write their values: dates ("2026-01-15 12:00") and texts with a
// "{0}" placeholder.
#pragma once

#include <string>

#include "engine/platform/DeviceTime.h"

namespace bl {

std::string dateText(const DeviceTime& time);
// format with its first "{0}" replaced by value.
std::string withValue(std::string format, const std::string& value);

}  // namespace bl
