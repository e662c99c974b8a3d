// The root of an interface tree. In camera mode it sits in front of the main camera, facing it, scaled so
// that canvas units map onto the screen by the reference-resolution rule: one canvas unit covers the
// same share of the screen at any window size. Its children are rectangles in canvas units, in the same
// scene and world as the rooms.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/Behaviour.h"
#include "engine/ui/MainCameraCache.h"
#include "engine/ui/Rect.h"

namespace bl {

class FieldReader;

class Canvas : public Cloneable<Canvas, Behaviour> {
public:
    // Camera: placed in front of the main camera. World: stays where its node is, sized by its rectangle.
    enum class RenderMode { Camera, World };

    std::string_view typeName() const override { return "Canvas"; }
    // "referenceResolution" [w, h], "matchWidthOrHeight", "planeDistance", "sortOrder",
    // "renderMode" ("Camera" or "World"), "nearObjectsAbove".
    void readFields(FieldReader& reader);

    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    // 0 scales by width, 1 by height, values between blend the two in log space.
    float matchWidthOrHeight = 0.0f;
    // How far in front of the camera the canvas plane lies, in world units.
    float planeDistance = 100.0f;
    // Among top-level canvases, a higher order draws later (on top) and is hit first.
    int sortOrder = 0;
    RenderMode renderMode = RenderMode::Camera;
    // The name of a child of this canvas: room objects brought nearer than the canvas plane (the close-up) show
    // over that child and everything before it, and under the children after it (dialogs, menus). Empty: over
    // the whole interface.
    std::string nearObjectsAbove;

    // No enabled canvas above it.
    bool isRootCanvas() const;
    // A root canvas in camera mode: places its node and gives it the canvas size.
    bool drivesItsNode() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas area in canvas units (1920 × 1080 at the reference aspect with the default reference).
    glm::vec2 size() const;
    Rect rect() const { return {-size() * 0.5f, size()}; }
    float worldUnitsPerCanvasUnit() const;
    // Puts the node in front of the main camera (camera mode); the interface system calls it each layout.
    void place();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 screenPixels() const;

    MainCameraCache camera_;
};

}  // namespace bl
