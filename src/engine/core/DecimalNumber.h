// Reads a whole word as a decimal number ("12", "-0.5", "3e2"), the same on every standard library: the
// floating-point std::from_chars is missing from some of them, so this is the one place such words are read.
#pragma once

#include <string_view>

namespace bl {

// True and value set when all of word is one finite decimal number (no sign '+', no spaces, no hex).
bool readDecimal(std::string_view word, double& value);

}  // namespace bl
