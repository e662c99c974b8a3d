// Penner's easing equations, with the standard back overshoot of 1.70158 and elastic periods 0.3 and 0.45.
#include "engine/tween/Easing.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace bl {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
// The in-out curve halves its result, so it needs a larger constant: with about 2.595 the unhalved
// curve dips to roughly -0.2, which leaves -0.1, the same depth InBack reaches with 1.70158.
constexpr float kBackInOut = kBack * 1.525f;

// Each family as its "in" curve; "out" and "in-out" are derived from it.
float inCurve(Easing family, float t) {
    // Expects the "in" member of a family; any other value falls through to the default and comes
    // back as plain t.
    switch (family) {
        case Easing::InQuad:
            return t * t;
        case Easing::InCubic:
            return t * t * t;
        case Easing::InQuart:
            return t * t * t * t;
        case Easing::InQuint:
            return t * t * t * t * t;
        case Easing::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Easing::InExpo:
            // The formula gives 2^-10, about 0.001, at t = 0, so zero is returned explicitly.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Easing::InCirc:
            // The clamp keeps the square root from receiving a negative number.
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Easing::InBack:
            // Goes below zero early on: t = 0.5 gives about -0.088. Callers must accept values
            // outside 0 to 1.
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Easing::InElastic:
            if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
        case Easing::InBounce: {
            // The bounce is defined as its "out" curve.
            const float u = 1.0f - t;
            // n is d squared, so the first arc reaches exactly 1 at u = 1/d, about 0.364. The
            // other arcs change over at about 0.727 and 0.909.
            constexpr float n = 7.5625f, d = 2.75f;
            float out;
            if (u < 1.0f / d) {
                out = n * u * u;
            } else if (u < 2.0f / d) {
                // Centres the arc on its lowest point. At either end v is 0.5/d in size, so the
                // height is 0.25 + 0.75 = 1 and the arcs join without a jump; the next two work
                // the same way.
                const float v = u - 1.5f / d;
                out = n * v * v + 0.75f;
            } else if (u < 2.5f / d) {
                const float v = u - 2.25f / d;
                out = n * v * v + 0.9375f;
            } else {
                const float v = u - 2.625f / d;
                out = n * v * v + 0.984375f;
            }
            return 1.0f - out;
        }
        default:
            return t;
    }
}

// Turns the "in" curve by half a turn: quadratic at t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float outOf(Easing family, float t) { return 1.0f - inCurve(family, 1.0f - t); }

float inOutOf(Easing family, float t) {
    // Each half runs the "in" curve at double speed and half height. Quadratic gives 0.125 at t =
    // 0.25 and 0.875 at t = 0.75, and the halves meet at 0.5.
    return t < 0.5f ? inCurve(family, 2.0f * t) / 2.0f : 1.0f - inCurve(family, 2.0f - 2.0f * t) / 2.0f;
}

struct Entry {
    Easing easing;
    std::string_view name;
};
// Linear plus ten families of three. Both lookups search by content, so the row order does not
// matter here.
constexpr std::array<Entry, 31> kNames{{
    {Easing::Linear, "Linear"},           {Easing::InQuad, "InQuad"},
    {Easing::OutQuad, "OutQuad"},         {Easing::InOutQuad, "InOutQuad"},
    {Easing::InCubic, "InCubic"},         {Easing::OutCubic, "OutCubic"},
    {Easing::InOutCubic, "InOutCubic"},   {Easing::InQuart, "InQuart"},
    {Easing::OutQuart, "OutQuart"},       {Easing::InOutQuart, "InOutQuart"},
    {Easing::InQuint, "InQuint"},         {Easing::OutQuint, "OutQuint"},
    {Easing::InOutQuint, "InOutQuint"},   {Easing::InSine, "InSine"},
    {Easing::OutSine, "OutSine"},         {Easing::InOutSine, "InOutSine"},
    {Easing::InExpo, "InExpo"},           {Easing::OutExpo, "OutExpo"},
    {Easing::InOutExpo, "InOutExpo"},     {Easing::InCirc, "InCirc"},
    {Easing::OutCirc, "OutCirc"},         {Easing::InOutCirc, "InOutCirc"},
    {Easing::InBack, "InBack"},           {Easing::OutBack, "OutBack"},
    {Easing::InOutBack, "InOutBack"},     {Easing::InElastic, "InElastic"},
    {Easing::OutElastic, "OutElastic"},   {Easing::InOutElastic, "InOutElastic"},
    {Easing::InBounce, "InBounce"},       {Easing::OutBounce, "OutBounce"},
    {Easing::InOutBounce, "InOutBounce"},
}};

// Makes "In-Out Quad" and "in_out_quad" both "inoutquad". The cast to unsigned char is needed
// because std::tower is undefined for negative char values.
std::string folded(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

float ease(Easing easing, float t) {
    // Pins both ends for every curve, so the formulas below only see t between 0 and 1.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (easing == Easing::Linear) return t;
    // The enum lists each family as in, out, in-out, starting with InQuad.
    const int offset = static_cast<int>(easing) - static_cast<int>(Easing::InQuad);
    // Integer division rounds down to the family's first member: OutCubic has offset 4, so 4 / 3 *
    // 3 = 3 selects InCubic and 4 % 3 = 1 selects "out". A new family must keep this grouping in
    // the enum.
    const auto family = static_cast<Easing>(static_cast<int>(Easing::InQuad) + offset / 3 * 3);
    switch (offset % 3) {
        case 0:
            return inCurve(family, t);
        case 1:
            return outOf(family, t);
        default:
            // In-out back overshoots more than the plain curves do.
            if (family == Easing::InBack) {
                const float u = 2.0f * t;
                // The second half uses u - 2, which runs from -1 to 0; both formulas give 0.5 at t
                // = 0.5.
                return t < 0.5f
                           ? u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f
                           : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
            }
            // In-out elastic uses the longer period 0.45.
            if (family == Easing::InElastic) {
                // At t = 0.5 the angle is -pi/2 and s is -1, so both branches give 0.5 and the
                // curve has no step.
                const float s = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
                return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                                : std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
            }
            return inOutOf(family, t);
    }
}

std::optional<Easing> easingFromName(std::string_view name) {
    // Both sides are folded, so case and separators are ignored; an unknown name yields nullopt.
    const std::string wanted = folded(name);
    for (const Entry& e : kNames)
        if (folded(e.name) == wanted) return e.easing;
    return std::nullopt;
}

std::string_view easingName(Easing easing) {
    for (const Entry& e : kNames)
        if (e.easing == easing) return e.name;
    // A value missing from the table is reported as "Linear", so callers cannot tell the two
    // apart.
    return "Linear";
}

}  // namespace bl
