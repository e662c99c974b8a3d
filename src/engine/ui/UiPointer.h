// Turns pointer events into interface actions: a press and release over the same button or toggle is a
// click; a press on a scroll view (or anything inside one) that moves further than a tap may becomes a
// drag that scrolls it and cancels the click.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace bl {

class Node;
class ScrollView;

class UiPointer {
public:
    void down(int fingerId, Node* hit, glm::vec2 pixel);
    void move(int fingerId, glm::vec2 pixel);
    void up(int fingerId, Node* hit, glm::vec2 pixel);

    // The nearest button or toggle at or above node, if it reacts now.
    static Node* clickableAt(Node* node);

private:
    struct Press {
        int fingerId;
        Handle<Node> pressed;  // the button or toggle pressed, none once a drag began
        Handle<ScrollView> scroll;
        glm::vec2 start, last;
        bool dragging = false;
    };
    Press* find(int fingerId);
    static float dragThreshold();
    void follow(Press& press, glm::vec2 pixel);

    std::vector<Press> presses_;
};

}  // namespace bl
