/*
 * Converts between the numbers written in a play script and points in pixels. Reading goes word by
 * word and gives up at the first word that is no number.
 */
#include "platform/headless/script/ScreenFraction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/DecimalNumber.h"

namespace bl {

std::string formatFraction(double fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", std::clamp(fraction, 0.0, 1.0));
    std::string written(text);
    while (written.size() > 1 && written.back() == '0') written.pop_back();
    // 0.5 is printed as 0.50000 and cut to 0.5; 1 is first cut to "1." and loses its point here.
    if (written.back() == '.') written.pop_back();
    return written;
}

std::optional<double> readNumber(std::string_view word) {
    double value = 0.0;
    if (!readDecimal(word, value)) return std::nullopt;
    return value;
}

std::optional<std::vector<double>> readNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(" \t\r", start), text.size());
        // Neighbouring blanks give an empty piece, which is skipped; text without words gives an
        // empty list, not nullopt.
        if (end > start) {
            const std::optional<double> number = readNumber(text.substr(start, end - start));
            if (!number) return std::nullopt;
            numbers.push_back(*number);
        }
        start = end + 1;
    }
    return numbers;
}

glm::vec2 fractionPixel(glm::vec2 screen, double x, double y) {
    // 0.25 from the top of an 800-pixel screen is 0.75 * 800 = 600 from the bottom.
    return {static_cast<float>(x) * screen.x, static_cast<float>(1.0 - y) * screen.y};
}

}  // namespace bl
