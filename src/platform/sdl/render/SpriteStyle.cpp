/*
 * Looks up a sprite name in a fixed table and returns the pattern, corner radius and ring
 * thickness to draw it with. An unknown name gets the rounded box and is logged the first time it
 * turns up.
 */
#include "platform/sdl/render/SpriteStyle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace bl {
namespace {

constexpr float kRounded = 16.0f;
constexpr float kPill = std::numeric_limits<float>::max();  // clamped to half the short side

// The array size is written out, so a new entry needs the 16 raised with it. The table is searched
// from the top and the first match wins.
constexpr std::array<std::pair<std::string_view, SpriteStyle>, 16> kStyles{{
    {"", {QuadPattern::Box, 0.0f, 0.0f}},
    {"Rounded", {QuadPattern::Box, kRounded, 0.0f}},
    {"RoundedSmall", {QuadPattern::Box, 8.0f, 0.0f}},
    {"Pill", {QuadPattern::Box, kPill, 0.0f}},
    {"Circle", {QuadPattern::Ellipse, 0.0f, 0.0f}},
    {"Frame", {QuadPattern::Ring, kRounded, 4.0f}},
    {"Gradient", {QuadPattern::Gradient, kRounded, 0.0f}},
    {"Soft", {QuadPattern::SoftDot, 0.0f, 0.0f}},
    {"glow", {QuadPattern::SoftDot, 0.0f, 0.0f}},
    {"arrowLeft", {QuadPattern::ArrowLeft, 0.0f, 0.0f}},
    {"arrowRight", {QuadPattern::ArrowRight, 0.0f, 0.0f}},
    {"arrowBack", {QuadPattern::ArrowBack, 0.0f, 0.0f}},
    {"bulb", {QuadPattern::Bulb, 0.0f, 0.0f}},
    {"gear", {QuadPattern::Gear, 0.0f, 0.0f}},
    {"globe", {QuadPattern::Globe, 0.0f, 0.0f}},
    {"person", {QuadPattern::Person, 0.0f, 0.0f}},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative for non-ASCII bytes, hence the cast.
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // Sizes are compared first because std::equal takes no end for b and would read past a shorter
    // one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

SpriteStyle SpriteStyle::forSprite(std::string_view sprite) {
    for (const auto& [name, style] : kStyles)
        if (sameIgnoringCase(name, sprite)) return style;
    // Lives until the program ends and compares exact spelling, so "Foo" and "foo" are reported
    // separately.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(sprite)).second)
        Log::info("Sprite \"" + std::string(sprite) + "\" is no built-in pattern; it is drawn as \"Rounded\"");
    return {QuadPattern::Box, kRounded, 0.0f};
}

}  // namespace bl
