// The alpha of an interface object as a whole: its CanvasGroup if it has one, else its picture, else its
// label. Lets shades and buttons fade without caring which of these the scene gave them.
#pragma once

#include "engine/tween/Tween.h"

namespace bl {

class Node;

float nodeAlpha(const Node& node);
void setNodeAlpha(Node& node, float alpha);
// A tween of that alpha, owned by the node (cancelled with the node's other tweens).
Tween fadeNodeAlpha(Node& node, float to, float duration);

}  // namespace bl
