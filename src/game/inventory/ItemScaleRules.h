// The sizes and timings that fit items to the inventory bar and to the close-up view.
#pragma once

#include <glm/glm.hpp>

namespace bl::ItemScaleRules {

// Uniform scale of an item copy in its slot; w, h: its fitted box collider (45 / max(w, h)).
float slotScale(float width, float height);
// Seconds the copy flies from its local position in the slot to the slot.
float flightDuration(const glm::vec3& localPositionInSlot);
// The wide-screen step of the close-up: (aspect − 1.33) / 0.8 × 60, rounded half to even.
int aspectStep(float aspect);
// Uniform scale of the shown object: inventory copies live in interface units, room objects in the
// (possibly zoomed) room.
float closeUpScale(bool inInventory, float width, float height, float aspect, float roomScale);

}  // namespace bl::ItemScaleRules
