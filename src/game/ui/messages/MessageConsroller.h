// MessageConsroller: the speech boards of the player's remarks. A board appears next to the object it
// concerns (or as a banner when there is none), follows it, and shrinks away after a time that grows
// with the length of the text. Boards are found by their object's name; a newer remark replaces older ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/core/SingletonBehaviour.h"

namespace bl {

class FieldReader;
class Node;
class MessageText;

class MessageConsroller : public Cloneable<MessageConsroller, SingletonBehaviour<MessageConsroller>> {
public:
    // The name of a board without target.
    static constexpr const char* EMPTY_NAME = "emptyObjectName";
    // The board template.
    static constexpr const char* TEMPLATE_PATH = "ItemMessage";

    std::string_view typeName() const override { return "MessageConsroller"; }
    void readFields(FieldReader&) {}

    // Shows message next to target (none: as a banner below the middle of the screen) for liveTime
    // seconds (0: from the length of the text). With single the newest other board goes first.
    void CreateMessage(const std::string& message, Node* target, float liveTime, bool single);
    // Removes the oldest board named value, shrinking it away or at once.
    void RemoveMessageByTargetName(std::string_view value, bool withAnimation);
    // Shrinks the newest board away.
    void RemoveLastMessage();
    // Destroys every board at once.
    void RemoveAllMessage();

    // The seconds a text stays up when the caller gives no time: 0.08 s per UTF-16 unit plus 0.4 s.
    static float defaultLiveTime(std::string_view message);

    // The boards now shown, oldest first (boards shrinking away are no longer here).
    const std::vector<Handle<MessageText>>& messageArray() const { return messageArray_; }
    // Where a board without target appears: 3.2 world units below the controller.
    glm::vec3 emptyPosition() const;

protected:
    void Awake() override;

private:
    std::shared_ptr<const Node> messageHolderSample_;
    std::vector<Handle<MessageText>> messageArray_;
};

}  // namespace bl
