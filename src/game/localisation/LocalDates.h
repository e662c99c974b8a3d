// Dates and times as each language writes them: 12/25/2026 and 2:05 PM in English, 25.12.2026 and 14:05 in
// Russian and German, 25/12/2026 and 14:05 in French, Portuguese, Italian and Spanish.
#pragma once

#include <string>

#include "engine/platform/DeviceTime.h"
#include "game/localisation/LanguageList.h"

namespace bl {

// The day alone: "12/25/2026", "25.12.2026", "25/12/2026".
std::string localDate(const DeviceTime& time, LanguageList language);
// The day and the time of day to the minute: "12/25/2026, 2:05 PM", "25.12.2026, 14:05", "25/12/2026 14:05".
std::string localDateTime(const DeviceTime& time, LanguageList language);
// The language of a saved language index; an index out of range reads English.
LanguageList languageOfIndex(int index);

}  // namespace bl
