#include "engine/ui/UiSystem.h"

namespace bl {

void UiSystem::layout(Scene&) {}
Node* UiSystem::raycast(Scene&, glm::vec2) { return nullptr; }
void UiSystem::onPointerDown(int, Node*, glm::vec2) {}
void UiSystem::onPointerMove(int, glm::vec2) {}
void UiSystem::onPointerUp(int, Node*, glm::vec2) {}

}  // namespace bl
