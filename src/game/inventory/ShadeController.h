// The close-up view: one object large in front of the camera over a darkened backdrop, with its name
// below it. The object flies in, is turned by the rotator on the same object, and flies back.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/core/SingletonBehaviour.h"

namespace bl {

class FieldReader;
class CanvasGroup;
class RectTransform;
class Text;

class ShadeController : public Cloneable<ShadeController, SingletonBehaviour<ShadeController>> {
public:
    // World Euler angles of the shown object: inventory items, room objects.
    static constexpr glm::vec3 LOOK_TO_BOTTOM{-10.0f, -20.0f, 5.0f};
    static constexpr glm::vec3 LOOK_TO_TOP{15.0f, -20.0f, 0.0f};
    // Where the shown object hangs, in front of the whole interface.
    static constexpr glm::vec3 CLOSE_UP_POSITION{0.0f, 0.6f, -107.0f};

    std::string_view typeName() const override { return "ShadeController"; }
    // "Content", "ItemHolder", "ShadeBack", "ItemNameHolder", "ItemNameText".
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    // Shows target close up; viewName "" puts the object's own name on the plate.
    void SetItem(Node* target, glm::vec3 lookAt, const std::string& viewName);
    // Ignored outside ShadeState and while a return is still under way.
    void ReturnItem();
    void TapOnObject();

    void showNameAndBack(const std::string& itemName);
    void hideNameAndBack(bool fast);

    // Something is shown (between SetItem and the end of ReturnItem's call).
    bool isShowing() const { return CurrentObject.get() != nullptr; }

    Handle<Node> Content;
    Handle<RectTransform> ItemHolder;
    Handle<CanvasGroup> ShadeBack;  // the darkening backdrop's group, faded as a whole
    Handle<RectTransform> ItemNameHolder;
    Handle<Text> ItemNameText;

    Handle<Node> CurrentObject;
    Handle<Node> OriginalItemParent;
    glm::vec3 OriginalItemPosition{0.0f};
    glm::vec3 OriginalItemRotation{0.0f};
    glm::vec3 OriginalItemScale{0.0f};

    // By how much target's present size may change to just lie inside the free area of the close-up (below 1:
    // it must shrink): clear of the screen's sides (a tap beside it must stay possible) and its top, and above
    // the name plate.
    float fitFactor(const Node& target) const;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    float shownScale_ = 0.0f;  // the close-up size of the shown object before it is fitted to the screen
    uint64_t rotateCompleteListener_ = 0;
    uint64_t tapListener_ = 0;
    bool returning_ = false;  // between ReturnItem and the end of its flight back
};

}  // namespace bl
