/*
 * Sizes an orthographic camera to the screen and drives its glitch effect. Awake settles which
 * camera and effect are used, then Start fits the camera once, so a later change of aspect is not
 * followed here.
 */
#include "game/rooms/CameraController.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Glitch.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"

namespace bl {
namespace {

constexpr float BASE_ASPECT = 1.33333f;
constexpr float ASPECT_STEP = 0.076f;  // one tenth of the size per step
constexpr float BASE_SIZE = 5.4f;

}  // namespace

float CameraController::fittedOrthographicSize(float aspect) {
    // For 16:9 (1.7778) this is 0.4444 / 0.076 = 5.85 steps, rounded to 6, so the size is 5.4 −
    // 0.6 = 4.8. A screen narrower than 4:3 gives negative steps and a larger size.
    const float steps = (aspect - BASE_ASPECT) / ASPECT_STEP;
    // Halves go to the even neighbour.
    const float rounded = std::nearbyint(steps);
    return BASE_SIZE - 0.1f * rounded;
}

void CameraController::readFields(FieldReader& reader) {
    reader.readComponent("MainCamera", MainCamera);
    reader.readComponent("glitchEffect", glitchEffect);
}

void CameraController::remapReferences(const ReferenceMap& map) {
    map.remap(MainCamera);
    map.remap(glitchEffect);
}

void CameraController::Awake() {
    if (!registerSingleton()) return;
    if (!MainCamera.get()) MainCamera = node()->getComponent<Camera>();
    if (!glitchEffect.get()) glitchEffect = node()->getComponent<Glitch>();
}

void CameraController::Start() {
    if (Camera* camera = MainCamera.get()) camera->orthographicSize = fittedOrthographicSize(camera->aspect());
}

void CameraController::SetEnableGlitch(bool value, float intensity, float flipIntensity, float colorIntensity) {
    Glitch* glitch = glitchEffect.get();
    if (!glitch) return;
    // The three strengths are written even when the effect is being switched off.
    glitch->setEnabled(value);
    glitch->intensity = intensity;
    glitch->flipIntensity = flipIntensity;
    glitch->colorIntensity = colorIntensity;
}

}  // namespace bl
