// What the browser tests (and a curious developer's console) can ask the running game: where an object
// is drawn, what the inventory holds, which advertisement card is up. Read only: a probe never plays.
#include <cstdio>
#include <string>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Picker.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/inventory/InventoryController.h"
#include "game/services/AdCardsView.h"

namespace bl {
namespace {

std::string gAnswer;

bool aimPoint(const Node& node, glm::vec3& world) {
    for (const BoxCollider* collider : node.getComponents<BoxCollider>())
        if (collider->enabled()) return world = collider->worldCenter(), true;
    if (const RectTransform* rect = node.getComponent<RectTransform>()) return world = rect->worldCenter(), true;
    for (const BoxCollider* collider : node.getComponentsInChildren<BoxCollider>())
        if (collider->enabled()) return world = collider->worldCenter(), true;
    return false;
}

}  // namespace

// "X Y": the centre of the named active object in CSS pixels from the canvas's top left; "" when it is
// not there, hidden or off the screen; "X Y blocked by PATH" when a finger there would touch another.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bl_web_probe_where(const char* name) {
    gAnswer.clear();
    Engine* engine = Engine::currentOrNull();
    const Camera* camera = Camera::main();
    Node* node = engine ? engine->scene().find(name) : nullptr;
    glm::vec3 world;
    if (!node || !camera || !node->activeInHierarchy() || !aimPoint(*node, world)) return gAnswer.c_str();
    const glm::vec3 screen = camera->worldToScreenPoint(world);
    const glm::vec2 pixels = engine->platform().screenSize();
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    if (screen.x < 0 || screen.y < 0 || screen.x >= pixels.x || screen.y >= pixels.y || pixels.x <= 0)
        return gAnswer.c_str();
    const double scale = cssWidth / pixels.x;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f %.1f", screen.x * scale, (pixels.y - screen.y) * scale);
    gAnswer = text;
    const PickHit hit = Picker::pick(engine->scene(), {screen.x, screen.y});
    if (!hit.lands(*node)) gAnswer += " blocked by " + (hit.node() ? hit.node()->path() : std::string("nothing"));
    return gAnswer.c_str();
}

// The held items' names, comma-separated.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bl_web_probe_items() {
    gAnswer.clear();
    if (InventoryController* inventory = InventoryController::Instance())
        for (const auto& slot : inventory->items())
            if (slot) gAnswer += (gAnswer.empty() ? "" : ",") + slot->node()->name();
    return gAnswer.c_str();
}

// "none", "interstitial", "rewarded" or "consent".
extern "C" EMSCRIPTEN_KEEPALIVE const char* bl_web_probe_card() { return AdCardsView::shownCardName(); }

}  // namespace bl
