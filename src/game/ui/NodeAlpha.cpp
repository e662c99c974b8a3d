// Alpha of an interface object through whichever of CanvasGroup, Image or Text it carries.
#include "game/ui/NodeAlpha.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bl {

// The first match wins, in the order group, image, text; setNodeAlpha must keep the same order or
// a fade would read one component and write another. With none of them the node counts as opaque.
float nodeAlpha(const Node& node) {
    if (auto* group = node.getComponent<CanvasGroup>()) return group->alpha();
    if (auto* image = node.getComponent<Image>()) return image->alpha();
    if (auto* text = node.getComponent<Text>()) return text->alpha();
    return 1.0f;
}

void setNodeAlpha(Node& node, float alpha) {
    if (auto* group = node.getComponent<CanvasGroup>()) return group->setAlpha(alpha);
    if (auto* image = node.getComponent<Image>()) return image->setAlpha(alpha);
    if (auto* text = node.getComponent<Text>()) text->setAlpha(alpha);
}

// The tween's callbacks hold a handle instead of the reference, since they run later: once the
// node is gone, reading gives 0 and writing does nothing.
Tween fadeNodeAlpha(Node& node, float to, float duration) {
    Handle<Node> handle(&node);
    return Engine::current().tweens().property<float>(
        &node, [handle] { return handle ? nodeAlpha(*handle) : 0.0f; },
        [handle](float alpha) {
            if (handle) setNodeAlpha(*handle, alpha);
        },
        to, duration);
}

}  // namespace bl
