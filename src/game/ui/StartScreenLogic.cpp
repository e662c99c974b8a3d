// The start screen: the tap that begins play, the greeting of a new game, and the return after a reset.
#include "game/ui/StartScreenLogic.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/localisation/Words.h"
#include "game/ui/GameUIController.h"
#include "game/ui/messages/MessageConsroller.h"

namespace bl {

namespace {
// Adding and removing each build their own dispatcher through this function, so both bind the same
// method and object.
GameEventDispatcher restartListener(StartScreenLogic* screen) {
    return GameEventDispatcher::bind<&StartScreenLogic::onRestartGame>(screen);
}

// A node without an Animator is left alone, but the node pointer itself must not be null.
void fireTrigger(Node* node, std::string_view trigger) {
    if (auto* animator = node->getComponent<Animator>()) animator->SetTrigger(trigger);
}
}  // namespace

void StartScreenLogic::readFields(FieldReader& reader) {
    reader.readComponent("tapToStartText", tapToStartText);
    reader.read("SkipIntro", SkipIntro);
}

void StartScreenLogic::remapReferences(const ReferenceMap& map) { map.remap(tapToStartText); }

// Listens from Awake to OnDestroy rather than while enabled, because the restart event has to
// reach a screen that startScreenEnable(false) has put away.
void StartScreenLogic::Awake() {
    GameEvent::AddEventListener(GameEvent::ON_RESTART_GAME, restartListener(this));
    if (SkipIntro) fireTrigger(node(), "isSkip");
}

void StartScreenLogic::OnDestroy() {
    GameEvent::RemoveEventListener(GameEvent::ON_RESTART_GAME, restartListener(this));
}

GameEventData StartScreenLogic::LocalizeMenu(GameEventData e) {
    if (tapToStartText) tapToStartText->setText(Words::local(Words::tapToWords));
    return e;
}

void StartScreenLogic::onStartGamePress() {
    if (auto* controls = GameUIController::Instance()) controls->onZoomBack();
    fireTrigger(node(), "isHide");

    TweenSystem& tweens = Engine::current().tweens();
    tweens.delayedCall(
        FirstStartClearDelay, [] { GameModel::Instance().SetIsFirstStart(false); }, node());
    tweens.delayedCall(
        ControlsDelay,
        [] {
            // Looked up again when the delay ends, since the controller seen at the tap may be
            // gone by then.
            auto* controls = GameUIController::Instance();
            if (!controls) return;
            controls->ShowMenuButton();
            controls->ShowHintButton();
            controls->ShowArrowButtons(0.0f);
            controls->ShowInventory();
        },
        node());
    // The trigger is read at the tap, not when the greeting is due, so a change during the 2.5 s
    // does not stop it.
    if (!GameModel::Instance().GetRoomTrigger(RoomLogicKey::FIRST_START_GAME)) {
        tweens.delayedCall(
            GreetingDelay,
            [] {
                // No target makes it a banner, and a live time of 0 derives the duration from the
                // text: 25 UTF-16 units stay for 25 * 0.08 + 0.4 = 2.4 s. The final true also
                // removes the latest message still showing.
                if (auto* messages = MessageConsroller::Instance())
                    messages->CreateMessage(Words::local(Words::FirstStartHelloWords), nullptr, 0.0f, true);
            },
            node());
    }
}

void StartScreenLogic::HideComponent() {
    if (auto* controls = GameUIController::Instance()) controls->startScreenEnable(false);
}

// Enables the screen and hides the playing controls before firing the animation. The trigger is
// fired even without a controller, and the event is returned unchanged.
GameEventData StartScreenLogic::onRestartGame(GameEventData e) {
    if (auto* controls = GameUIController::Instance()) {
        controls->startScreenEnable(true);
        controls->HideMenuButton();
        controls->HideHintButton();
        controls->HideArrowButtons(0.0f);
        controls->HideInventory();
        controls->HideBackButton();
    }
    fireTrigger(node(), "isRestart");
    return e;
}

}  // namespace bl
