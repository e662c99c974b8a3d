// The hint page panel: builds "Hints/" + key in its scroll view and fills the page's labels.
#include "game/hints/SingleHintLogic.h"

#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/localisation/Words.h"

namespace bl {

void SingleHintLogic::readFields(FieldReader& reader) {
    reader.read("hintStaff", hintStaff);
    reader.readComponent("Scroll", Scroll);
}

void SingleHintLogic::remapReferences(const ReferenceMap& map) {
    map.remap(hintStaff);
    map.remap(Scroll);
}

void SingleHintLogic::SetHintData(const std::string& hintName) {
    std::shared_ptr<const Node> page = Engine::current().assets().load("Hints/" + hintName);
    if (!page) {
        Log::warning("Hint with name : " + hintName + ", not exist!");
        return;
    }
    if (!hintStaff) return;
    removePage();  // a page asked for while another is shown replaces it
    Node* copy = Engine::current().scene().instantiate(*page, hintStaff.get());
    if (Scroll) Scroll->setContent(copy);
    for (size_t i = 0; i < copy->childCount(); ++i) {
        Node* child = copy->child(i);
        Text* label = child->getComponent<Text>();
        if (!label) continue;
        if (child->name() == "HintHeader")
            label->setText(Words::local(hintName, Words::HintShortWords));
        else
            label->setText(Words::local(child->name(), Words::HintFullWords));
    }
    Engine::current().ui().forceImmediateLayout(*copy);
    if (Scroll) Scroll->scrollToTop();
}

void SingleHintLogic::OnDisable() {
    MenuRoot::OnDisable();
    // A panel that is itself being destroyed takes its page with it.
    if (!node()->isDestroyPending()) removePage();
}

void SingleHintLogic::removePage() {
    if (!hintStaff || hintStaff->childCount() == 0) return;
    if (Scroll) Scroll->detachContent();
    // Taken out of the container at once, so a page built in the same frame is the only one in it.
    Node* page = hintStaff->child(0);
    page->setActive(false);
    page->setParent(nullptr, false);
    if (Scene* scene = page->scene()) scene->destroy(page);
}

}  // namespace bl
