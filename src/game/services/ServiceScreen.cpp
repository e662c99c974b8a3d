// The parts the service screens share: open, close and the rows made from a template.
#include "game/services/ServiceScreen.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/services/ServiceTexts.h"

namespace bl {

// Drives a panel and its list through optional handles: each part is tested before use, so a
// screen without a title or scroll view still opens. addRow() copies the template and notes the
// copy in rows, which is how clearRows() later knows what to destroy.
void ServiceScreenParts::read(FieldReader& reader) {
    reader.read("Screen", Screen);
    reader.read("ListHolder", ListHolder);
    reader.read("RowExample", RowExample);
    reader.readComponent("TitleText", TitleText);
    reader.readComponent("CloseText", CloseText);
    reader.readComponent("Scroll", Scroll);
}

// Covers the six handles that read() fills, so a new part has to be added in both places. The rows
// are not remapped.
void ServiceScreenParts::remap(const ReferenceMap& map) {
    map.remap(Screen);
    map.remap(ListHolder);
    map.remap(RowExample);
    map.remap(TitleText);
    map.remap(CloseText);
    map.remap(Scroll);
}

void ServiceScreenParts::open(const std::string& title) {
    if (TitleText) TitleText->setText(title);
    if (CloseText) CloseText->setText(ServiceTexts::local("close"));
    if (Screen) Screen->setActive(true);
    // Forced before the scroll, so that scrollToTop() works with the sizes of the present content.
    if (Screen) Engine::current().ui().forceImmediateLayout(*Screen);
    if (Scroll) Scroll->scrollToTop();
}

void ServiceScreenParts::close() {
    if (Screen) Screen->setActive(false);
}

// Also false while the panel itself is active but a node above it is not.
bool ServiceScreenParts::isOpen() const { return Screen && Screen->activeInHierarchy(); }

void ServiceScreenParts::clearRows() {
    for (const Handle<Node>& row : rows)
        if (row) {
            // Hidden as well as destroyed, so the old row stops showing even if the scene removes
            // it later.
            row->setActive(false);
            Engine::current().scene().destroy(row.get());
        }
    rows.clear();
}

Node* ServiceScreenParts::addRow() {
    // Without a template or a holder there is no row, so callers must check for null.
    if (!RowExample || !ListHolder) return nullptr;
    Node* row = Engine::current().scene().instantiate(*RowExample, ListHolder.get());
    // Awake() keeps the template inactive, so the copy has to be switched on.
    row->setActive(true);
    rows.emplace_back(row);
    return row;
}

// Returns null, and drops the text, when the child is missing or has no Text.
Text* ServiceScreenParts::setRowText(Node& row, std::string_view child, const std::string& text) {
    Node* holder = row.findChild(child);
    Text* label = holder ? holder->getComponent<Text>() : nullptr;
    if (label) label->setText(text);
    return label;
}

}  // namespace bl
