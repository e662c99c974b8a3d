// What the local game service's screens share: a full-screen panel over the game with a title, a close
// button and a scrolling list of rows made from a template row. Closing it returns to the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "game/core/SingletonBehaviour.h"

namespace bl {

class FieldReader;
class ReferenceMap;
class ScrollView;
class Text;

// The shared fields and steps, apart from the singleton it is part of.
class ServiceScreenParts {
public:
    // "Screen" (the panel, hidden until shown), "TitleText", "CloseText", "ListHolder", "RowExample" (the
    // template row, kept hidden), "Scroll".
    void read(FieldReader& reader);
    void remap(const ReferenceMap& map);

    void open(const std::string& title);
    void close();
    bool isOpen() const;
    // Destroys the rows of the last rebuild.
    void clearRows();
    // A copy of the template row at the end of the list, shown.
    Node* addRow();
    // Sets the label of the row's child with that name, when there is one.
    static Text* setRowText(Node& row, std::string_view child, const std::string& text);

    Handle<Node> Screen, ListHolder, RowExample;
    Handle<Text> TitleText, CloseText;
    Handle<ScrollView> Scroll;
    std::vector<Handle<Node>> rows;
};

template <class T>
class ServiceScreen : public SingletonBehaviour<T> {
public:
    void Close() { parts.close(); }
    bool isOpen() const { return parts.isOpen(); }
    const std::vector<Handle<Node>>& rows() const { return parts.rows; }

    ServiceScreenParts parts;

protected:
    void Awake() override {
        if (!this->registerSingleton()) return;
        if (parts.Screen) parts.Screen->setActive(false);
        if (parts.RowExample) parts.RowExample->setActive(false);
    }
};

}  // namespace bl
