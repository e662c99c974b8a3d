// Fits the camera to the screen's shape when the scene starts and switches its glitch effect.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/core/SingletonBehaviour.h"

namespace bl {

class Camera;
class FieldReader;
class Glitch;

class CameraController : public Cloneable<CameraController, SingletonBehaviour<CameraController>> {
public:
    std::string_view typeName() const override { return "CameraController"; }
    // "MainCamera" and "glitchEffect": the objects carrying them (the controller's own node by default).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    Handle<Camera> MainCamera;
    Handle<Glitch> glitchEffect;

    void SetEnableGlitch(bool value, float intensity, float flipIntensity, float colorIntensity);

    // 5.4 on a 4:3 screen, a tenth less for every step of 0.076 in aspect ratio.
    static float fittedOrthographicSize(float aspect);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace bl
