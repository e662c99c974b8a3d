// Makes a full-screen interface layer large enough for a thumb: the layer is scaled up about the screen's
// centre, and its rectangle shrunk by the same factor, so that its smallest target covers at least `minDp`
// density-independent pixels (1/160 inch) while everything keeps its place in the layer's own units and its
// anchors at the screen's edges. Screens whose density is unknown count as 160 dpi.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace bl {

class FieldReader;

class TouchScale : public Cloneable<TouchScale, Behaviour> {
public:
    static constexpr float kDefaultDpi = 160.0f;

    std::string_view typeName() const override { return "TouchScale"; }
    // "smallestTarget" (units), "minDp", "minHeight" (units the layer keeps at least).
    void readFields(FieldReader& reader);

    // The scale for a screen of this density whose canvas shows pixelsPerUnit pixels per unit and is
    // canvasHeight units tall.
    float scaleFor(float dpi, float pixelsPerUnit, float canvasHeight) const;
    // Scales the layer for the screen now.
    void apply();

    float smallestTarget = 60.0f;
    float minDp = 48.0f;
    float minHeight = 560.0f;

protected:
    void Awake() override { apply(); }
    void OnEnable() override { apply(); }
    void Update(float) override { apply(); }
};

}  // namespace bl
