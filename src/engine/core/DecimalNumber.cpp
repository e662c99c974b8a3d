#include "engine/core/DecimalNumber.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace bl {

bool readDecimal(std::string_view word, double& value) {
    if (word.empty()) return false;
    // strtod also takes leading spaces, '+', hex and "inf"/"nan"; a decimal word starts with a digit,
    // '-' or '.' and has no 'x'.
    const char first = word.front();
    if (!(first == '-' || first == '.' || (first >= '0' && first <= '9'))) return false;
    if (word.find_first_of("xX") != std::string_view::npos) return false;
    const std::string text(word);  // strtod needs the terminating zero
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(read)) return false;
    value = read;
    return true;
}

}  // namespace bl
