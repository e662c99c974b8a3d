// The hint list: rebuilt from the catalogue when shown; locked hints are offered for a rewarded ad.
#include "game/hints/HintsLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/hints/HintComponent.h"
#include "game/localisation/Words.h"
#include "game/services/ServiceScript.h"
#include "game/ui/MainMenuController.h"

namespace bl {
namespace {

// Start and OnDestroy both build the listener here, so the removal names the same method and panel
// as the registration.
GameEventDispatcher unlockListener(HintsLogic* panel) {
    return GameEventDispatcher::bind<&HintsLogic::unlockHint>(panel);
}

}  // namespace

void HintsLogic::readFields(FieldReader& reader) {
    reader.readComponent("HintMenuHeader", HintMenuHeader);
    reader.readComponent("CloseBtnText", CloseBtnText);
    reader.read("HintsListHolder", HintsListHolder);
    reader.read("HintExample", HintExample);
}

void HintsLogic::remapReferences(const ReferenceMap& map) {
    map.remap(HintMenuHeader);
    map.remap(CloseBtnText);
    map.remap(HintsListHolder);
    map.remap(HintExample);
    for (Handle<Node>& entry : HintList) map.remap(entry);
}

void HintsLogic::Start() { GameEvent::AddEventListener(GameEvent::ON_UNLOCK_HINT, unlockListener(this)); }

void HintsLogic::OnDestroy() { GameEvent::RemoveEventListener(GameEvent::ON_UNLOCK_HINT, unlockListener(this)); }

// Rebuilds the list as well as the labels, since each entry's title is looked up in the current
// language only when the entry is filled.
GameEventData HintsLogic::LocalizeMenu(GameEventData e) {
    if (HintMenuHeader) HintMenuHeader->setText(Words::local(Words::hintWords));
    if (CloseBtnText) CloseBtnText->setText(Words::local(Words::closeWords));
    updateHintList();
    return e;
}

void HintsLogic::updateHintList() {
    Scene& scene = Engine::current().scene();
    for (const Handle<Node>& entry : HintList)
        if (entry) {
            // Hidden first, so an old entry does not show beside the new ones while its
            // destruction is pending.
            entry->setActive(false);
            scene.destroy(entry.get());
        }
    HintList.clear();
    // Checked after the clearing, so a panel without a template or holder ends up empty rather
    // than with stale entries.
    if (!HintExample || !HintsListHolder) return;

    // The entries' callbacks hold this handle instead of a bare pointer, so a tap after the panel
    // is gone does nothing.
    Handle<HintsLogic> self(this);
    for (const auto& [key, flags] : GameModel::Instance().HintList()) {
        // flags[0] is listed and flags[1] unlocked: {true, false} gives a locked entry, {false,
        // true} gives none.
        if (!flags[0]) continue;
        Node* entry = scene.instantiate(*HintExample, HintsListHolder.get());
        entry->setName(key);
        if (auto* hint = entry->getComponent<HintComponent>())
            hint->SetHintData(HintContent{key, flags[0], flags[1]}, [self](const HintContent& data) {
                if (self) self->onHintSelected(data);
            });
        entry->setActive(true);
        HintList.emplace_back(entry);
    }
}

void HintsLogic::onHintSelected(const HintContent& hintData) {
    // True means unlocked here, despite the name.
    if (hintData.lockedState) {
        showSingleHint(hintData.HintName);
        return;
    }
    MainMenuController* menu = MainMenuController::Instance();
    if (!menu) return;
    QuestionContent question;
    question.Message = Words::local(Words::ShowAdUnlockHintQuestionWords);
    question.YesName = Words::local(Words::yesWords);
    question.NoName = Words::local(Words::noWords);
    // Copies the name, because the answer comes after hintData, a reference, may have ended. The
    // service is looked up only on yes.
    question.YesCallback = [hintName = hintData.HintName] {
        if (ServiceScript* service = ServiceScript::Instance()) service->ShowAwardAd(hintName);
    };
    menu->ShowQuestion(question);
}

// Runs on ON_UNLOCK_HINT. The model is updated before the page opens; an event with a null or
// empty name changes nothing.
GameEventData HintsLogic::unlockHint(GameEventData e) {
    if (e.name && !e.name->empty()) {
        GameModel::Instance().UnlockHint(*e.name);
        showSingleHint(*e.name);
    }
    return e;
}

void HintsLogic::showSingleHint(const std::string& hintName) {
    if (MainMenuController* menu = MainMenuController::Instance()) menu->ShowSingleHint(hintName);
}

}  // namespace bl
