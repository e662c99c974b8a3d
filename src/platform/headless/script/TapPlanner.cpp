/*
 * Turns an object's name into a pixel to tap and a verdict on that tap. The name is looked up
 * through the context, a world point is chosen on the object and projected by the main camera, and
 * picking then runs at that pixel to see what a finger would reach. The first check that fails
 * fills the plan's problem and returns, so the later steps can count on the node, the camera and
 * the point.
 */
#include "platform/headless/script/TapPlanner.h"

#include <cstdio>

#include "engine/input/BoxCollider.h"
#include "engine/input/Picker.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/script/ScriptContext.h"

namespace bl {
namespace {

std::string pixelText(glm::vec2 pixel) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", pixel.x, pixel.y);
    return text;
}

// Leaves world untouched when it returns false, so the caller may read the point only after true.
bool enabledColliderCentre(const std::vector<BoxCollider*>& colliders, glm::vec3& world) {
    for (const BoxCollider* collider : colliders)
        if (collider->enabled()) {
            world = collider->worldCenter();
            return true;
        }
    return false;
}

// The world point a finger aims at: the object's enabled collider, else its interface rectangle, else
// the first enabled collider below it (an object drawn by its children).
bool aimPoint(const Node& node, glm::vec3& world) {
    if (enabledColliderCentre(node.getComponents<BoxCollider>(), world)) return true;
    if (const RectTransform* rect = node.getComponent<RectTransform>()) {
        world = rect->worldCenter();
        return true;
    }
    return enabledColliderCentre(node.getComponentsInChildren<BoxCollider>(), world);
}

}  // namespace

TapPlan TapPlanner::plan(ScriptContext& context, std::string_view name) {
    TapPlan plan;
    const std::string quoted = "\"" + std::string(name) + "\"";
    Node* node = context.findObject(name);
    // The comma operator stores the problem first and then yields plan as the returned value; the
    // early returns below work the same way.
    if (!node) return plan.problem = "no object named " + quoted, plan;
    if (!node->activeInHierarchy()) return plan.problem = quoted + " is not active (hidden)", plan;
    const Camera* camera = Camera::main();
    if (!camera) return plan.problem = "there is no main camera to tap through", plan;
    glm::vec3 world;
    if (!aimPoint(*node, world))
        return plan.problem = quoted + " has neither an enabled collider nor an interface rectangle", plan;

    const glm::vec3 screen = camera->worldToScreenPoint(world);
    plan.pixel = {screen.x, screen.y};
    const glm::vec2 size = context.runner.screenSize();
    // The far edges are exclusive: on a screen 800 wide, x = 799.5 passes and x = 800 is refused.
    if (screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y)
        return plan.problem = quoted + " is off the screen, at " + pixelText(plan.pixel), plan;

    const PickHit hit = Picker::pick(context.runner.scene(), plan.pixel);
    // The pixel stays filled in when this check fails, so a caller has to ask ok() before tapping
    // there.
    if (!hit.lands(*node)) {
        const Node* other = hit.node();
        plan.problem = "a tap at " + pixelText(plan.pixel) + " would hit " +
                       (other ? "\"" + other->path() + "\"" : std::string("nothing")) + ", not " + quoted;
    }
    return plan;
}

}  // namespace bl
