// Turns the object shown close up under the player's finger and reports taps: a tap beside the object
// ends the view, a double tap resets its orientation, a single tap on it is passed on.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace bl {

class BoxCollider;
class FieldReader;
struct Finger;

class CloseUpRotator : public Cloneable<CloseUpRotator, Behaviour> {
public:
    CloseUpRotator() = default;
    CloseUpRotator(const CloseUpRotator& other);
    ~CloseUpRotator() override;

    std::string_view typeName() const override { return "CloseUpRotator"; }
    void readFields(FieldReader&) {}

    // Degrees of turn per pixel of drag: 384 / screen width, or 0.48 on a screen narrower than a pixel.
    static float rotationFactorFor(float screenWidthPixels);

    void SetItemObject(Node* obj);
    void ExitRotation();
    bool isListening() const { return listening_; }

    float rotationFactor = 0.48f;
    Handle<Node> CurrentObject;
    glm::vec3 defaultRotation{0.0f};
    glm::vec2 initialMousePos{0.0f};
    glm::quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Handle<BoxCollider> ObjectCollider;
    Handle<BoxCollider> RotationCollider;

    Event<> onRotateComplete;
    Event<> tapOnObject;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void fingerDown(const Finger& finger);
    void fingerHeld(const Finger& finger);
    void fingerTap(const Finger& finger);
    bool objectIsSelected() const;
    void stopListening();

    bool listening_ = false;
    uint64_t downListener_ = 0;
    uint64_t heldListener_ = 0;
    uint64_t tapListener_ = 0;
};

}  // namespace bl
