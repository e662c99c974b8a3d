// Points of the screen as play scripts write them: fractions 0..1 of the width and height from the top
// left, turned into pixels (origin bottom left, y up) the same way by every line that reads them and by
// the recorder that writes them, so a recorded touch lands on the very pixel it was recorded at.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace bl {

// A fraction as the recorder writes it: five decimals, trailing zeros dropped ("0.5", "0.03125").
std::string formatFraction(double fraction);
// A whole word read as a finite number, or nullopt.
std::optional<double> readNumber(std::string_view word);
// The numbers of a text of blank-separated words, or nullopt when a word is not a number.
std::optional<std::vector<double>> readNumbers(std::string_view text);
// The pixel of a point at fractions x, y from the top left of a screen of that size.
glm::vec2 fractionPixel(glm::vec2 screen, double x, double y);

}  // namespace bl
