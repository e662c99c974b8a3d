/*
 * Enlarges an interface layer on dense screens so its smallest target stays easy to touch. apply
 * gathers the screen density, canvas scale and parent size, scaleFor turns them into a factor, and
 * apply writes the layer's scale and size. It runs on Awake, on enable and each frame, so it
 * follows screen changes.
 */
#include "game/ui/TouchScale.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace bl {

void TouchScale::readFields(FieldReader& reader) {
    reader.read("smallestTarget", smallestTarget);
    reader.read("minDp", minDp);
    reader.read("minHeight", minHeight);
}

float TouchScale::scaleFor(float dpi, float pixelsPerUnit, float canvasHeight) const {
    if (dpi <= 0.0f) dpi = kDefaultDpi;
    if (pixelsPerUnit <= 0.0f || smallestTarget <= 0.0f) return 1.0f;
    // At 320 dpi and 1 pixel per unit, 48 * 320 / 160 = 96 pixels are wanted for a 60-unit target,
    // giving 1.6. A canvas 700 units tall with minHeight 560 caps that at 1.25.
    const float wanted = minDp * dpi / kDefaultDpi / (smallestTarget * pixelsPerUnit);
    // Never so large that the layer's own height drops below what its layout needs.
    const float largest = minHeight > 0.0f ? std::max(1.0f, canvasHeight / minHeight) : wanted;
    return std::clamp(wanted, 1.0f, largest);
}

void TouchScale::apply() {
    Node* layer = node();
    Node* parent = layer ? layer->parent() : nullptr;
    auto* rect = layer ? layer->getComponent<RectTransform>() : nullptr;
    auto* parentRect = parent ? parent->getComponent<RectTransform>() : nullptr;
    const Canvas* canvas = layer ? layer->getComponentInParent<Canvas>() : nullptr;
    Engine* engine = Engine::currentOrNull();
    if (!rect || !parent || !canvas || !engine) return;
    const glm::vec2 parentSize = parentRect ? glm::vec2(parentRect->width(), parentRect->height()) : canvas->size();
    const float scale = scaleFor(engine->platform().screenDpi(), canvas->scaleFactor(), parentSize.y);
    // Written only on a difference, as this runs every frame.
    if (layer->localScale() != glm::vec3(scale, scale, 1.0f)) layer->setLocalScale({scale, scale, 1.0f});
    // With stretched anchors, a parent 1000 wide at scale 1.25 gives 800 - 1000 = -200: the layer
    // is 800 units wide and still covers 1000.
    const glm::vec2 sizeDelta = parentSize / scale - parentSize;
    if (rect->sizeDelta() != sizeDelta) rect->setSizeDelta(sizeDelta);
}

}  // namespace bl
