// MessageText: one speech board. It sizes itself around its text, pops up, follows its object every
// frame (parked far off-screen while the object is switched off), sits above the object's drawn box (or
// below it where the top has no room) inside the canvas, and shrinks away when it is removed.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace bl {

class FieldReader;
class RectTransform;
class Text;

class MessageText : public Cloneable<MessageText, Behaviour> {
public:
    // Where a board waits while its object is switched off: far outside any screen.
    static constexpr float OFF_SCREEN = 214748368.0f;

    std::string_view typeName() const override { return "MessageText"; }
    // "CurrentText": the child that holds the text label.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Puts the board at a world point (its rectangle from the template gives up its written position).
    void placeAt(const glm::vec3& world);
    // Fills and sizes the board around message and lets it pop up.
    void CreateBoard(const std::string& message, Node* target);
    // Shrinks the board to nothing in 0.2 s, then removes it.
    void RemoveBorder();
    // Cancels the board's tweens and timers, forgets the target and destroys the board.
    void RemoveThis();
    // Asks the controller to shrink away the board of this board's target.
    void RemoveFromController();

    Node* CurrentTarget() const { return currentTarget_.get(); }
    Node* CurrentText() const { return currentText_.get(); }
    Text* label() const;
    // The text shown ("" before the board is filled).
    std::string_view message() const;
    glm::vec2 canvasSize() const { return canvasSize_; }
    // Parked off-screen because its object is switched off.
    bool isParked() const { return parked_; }

protected:
    void Update(float deltaTime) override;

private:
    // Moves the board to its target and keeps it inside the canvas.
    void follow();
    void placeBeside(const Node& target);

    Handle<Node> currentTarget_;
    Handle<Node> currentText_;
    Handle<RectTransform> thisRectTransform_;
    glm::vec2 canvasSize_{0.0f};
    bool hasTarget_ = false;
    bool parked_ = false;
};

}  // namespace bl
