// Item sizes in the bar and in the close-up view.
#include "game/inventory/ItemScaleRules.h"

#include <algorithm>
#include <cmath>

namespace bl::ItemScaleRules {

namespace {
constexpr float FLIGHT_SECONDS_PER_UNIT = 0.00018f;
// k and m of the close-up size: interface units for inventory copies, room units for room objects.
constexpr float INVENTORY_K = 6000.0f;
constexpr float INVENTORY_M = 5.5f;
constexpr float ROOM_K = 100.0f;
constexpr float ROOM_M = 6.8f;

float largestSide(float width, float height) { return std::max(100.0f * width, 100.0f * height); }
}  // namespace

float slotScale(float width, float height) {
    float side = largestSide(width, height);
    return side > 0.0f ? 0.75f / side * 6000.0f : 1.0f;
}

float flightDuration(const glm::vec3& localPositionInSlot) {
    return glm::length(localPositionInSlot) * FLIGHT_SECONDS_PER_UNIT;
}

int aspectStep(float aspect) {
    double a = (static_cast<double>(aspect) - 1.33) / 0.8 * 0.6 * 100.0;
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(a));
}

float closeUpScale(bool inInventory, float width, float height, float aspect, float roomScale) {
    float k = inInventory ? INVENTORY_K : ROOM_K;
    float m = inInventory ? INVENTORY_M : ROOM_M;
    float scale = inInventory ? 1.0f : roomScale;
    float divisor = largestSide(width, height) * scale;
    if (divisor <= 0.0f) return 1.0f;
    return k * (m - 0.01f * static_cast<float>(aspectStep(aspect))) / divisor;
}

}  // namespace bl::ItemScaleRules
