// The in-game controls: slides, the arrows' fade, the room-name banner, the hint highlight and the taps.
#include "game/ui/GameUIController.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/core/RoomLogicKey.h"
#include "game/localisation/Words.h"
#include "game/rooms/RoomViewController.h"
#include "game/services/ServiceScript.h"
#include "game/ui/ControlSlide.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/NodeAlpha.h"

namespace bl {

namespace {
TweenSystem& tweens() { return Engine::current().tweens(); }

constexpr glm::vec2 BannerHidden{0, 50};
constexpr glm::vec2 BannerShown{0, -55};

// The left arrow's places; the right arrow mirrors x.
constexpr float ArrowShowFromX = -300.0f;
// The arrow settles outwards and leaves outwards: the left one goes from -300 to -360 and later to
// -440, the right one, with mirror -1, from 300 to 360 and 440.
constexpr float ArrowShownX = -360.0f;
constexpr float ArrowHiddenX = -440.0f;
constexpr glm::vec3 ArrowSmallScale{0.6f, 0.4f, 1.0f};
constexpr glm::vec3 ArrowShownScale{0.5f, 0.5f, 1.0f};
constexpr float ArrowShownAlpha = 0.94f;
constexpr float ArrowShowTime = 0.4f;
constexpr float ArrowHideTime = 0.3f;

// Move, scale and fade run side by side with the same delay and length, so the arrow arrives,
// takes its shape and becomes visible as one motion. mirror is 1 for the left arrow and -1 for the
// right.
void showArrow(RectTransform& arrow, float mirror, float delay) {
    Node* node = arrow.node();
    // A finished hideArrow leaves the node inactive, so it has to be switched on again before it
    // can appear.
    node->setActive(true);
    // Also cancels a hide still under way, whose end would switch the arrow off again.
    tweens().kill(node);
    moveAnchored(arrow, {ArrowShownX * mirror, 0}, ArrowShowTime)
        .from(glm::vec2(ArrowShowFromX * mirror, 0))
        .delay(delay)
        .ease(Easing::OutBack);
    tweens()
        .scaleLocal(node, ArrowShownScale, ArrowShowTime)
        .from(ArrowSmallScale)
        .delay(delay)
        .ease(Easing::InOutBack);
    fadeNodeAlpha(*node, ArrowShownAlpha, ArrowShowTime).from(0.0f).delay(delay).ease(Easing::OutSine);
}

// The reverse of showArrow, but without start values: an arrow that is still appearing turns back
// from its present place, size and alpha.
void hideArrow(RectTransform& arrow, float mirror, float delay) {
    Node* node = arrow.node();
    tweens().kill(node);
    moveAnchored(arrow, {ArrowHiddenX * mirror, 0}, ArrowHideTime).delay(delay).ease(Easing::InSine);
    tweens().scaleLocal(node, ArrowSmallScale, ArrowHideTime).delay(delay).ease(Easing::InSine);
    // The callback runs after the delay and the fade, when the node may be gone; the handle lets
    // it check.
    Handle<Node> handle(node);
    fadeNodeAlpha(*node, 0.0f, ArrowHideTime).delay(delay).ease(Easing::InSine).onComplete([handle] {
        if (handle) handle->setActive(false);
    });
}

bool inState(GameStates state) { return GameState::CurrentState() == state; }
}  // namespace

void GameUIController::readFields(FieldReader& reader) {
    reader.readComponent("MenuButton", MenuButton);
    reader.readComponent("HintButton", HintButton);
    reader.readComponent("BackButton", BackButton);
    reader.readComponent("ArrowLeftButton", ArrowLeftButton);
    reader.readComponent("ArrowRightButton", ArrowRightButton);
    reader.readComponent("RoomNameComponent", RoomNameComponent);
    reader.readComponent("InventoryComponent", InventoryComponent);
    reader.readComponent("RoomNameText", RoomNameText);
    reader.readComponent("StartScreen", StartScreen);
    reader.readComponent("StartScreenText", StartScreenText);
    reader.readComponent("HintLightTutorial", HintLightTutorial);
}

void GameUIController::remapReferences(const ReferenceMap& map) {
    map.remap(MenuButton);
    map.remap(HintButton);
    map.remap(BackButton);
    map.remap(ArrowLeftButton);
    map.remap(ArrowRightButton);
    map.remap(RoomNameComponent);
    map.remap(InventoryComponent);
    map.remap(RoomNameText);
    map.remap(StartScreen);
    map.remap(StartScreenText);
    map.remap(HintLightTutorial);
}

// Makes this object the one that Instance() answers.
void GameUIController::Awake() { registerSingleton(); }

void GameUIController::Start() { startScreenEnable(true); }

void GameUIController::ShowMenuButton() {
    if (MenuButton) slides::MenuButton.slideIn(*MenuButton);
}

void GameUIController::HideMenuButton() {
    if (MenuButton) slides::MenuButton.slideOut(*MenuButton);
}

// The highlight flashes along with the button until the player has taken the first hint; onHintTap
// sets the trigger that ends this.
void GameUIController::ShowHintButton() {
    if (!HintButton) return;
    slides::HintButton.slideIn(*HintButton);
    if (!GameModel::Instance().GetRoomTrigger(RoomLogicKey::FIRST_START_GAME)) HintButtonFlash(true);
}

void GameUIController::HideHintButton() {
    if (!HintButton) return;
    slides::HintButton.slideOut(*HintButton);
    // Without this the flash timer, which hangs on the highlight's node and not on the button's,
    // would run on while the button is away.
    HintButtonFlash(false);
}

void GameUIController::ShowInventory() {
    if (InventoryComponent) slides::Inventory.slideIn(*InventoryComponent);
}

void GameUIController::HideInventory() {
    if (InventoryComponent) slides::Inventory.slideOut(*InventoryComponent);
}

void GameUIController::ShowBackButton() {
    // The flag makes a repeated call do nothing; otherwise slideIn would throw a button already in
    // place back to its hidden spot.
    if (!BackButton || isBackButtonShown) return;
    isBackButtonShown = true;
    slides::BackButton.slideIn(*BackButton);
}

void GameUIController::HideBackButton() {
    if (!BackButton || !isBackButtonShown) return;
    isBackButtonShown = false;
    slides::BackButton.slideOut(*BackButton);
}

void GameUIController::ShowArrowButtons(float delay) {
    // The arrows work only as a pair: if one is missing, neither moves and the flag keeps its
    // value.
    if (!ArrowLeftButton || !ArrowRightButton || isArrowButtonShown) return;
    // The flag tells what was last asked for, not what is on screen. It changes before the delay
    // has passed, so a HideArrowButtons call during the wait is still accepted and cancels the
    // show.
    isArrowButtonShown = true;
    showArrow(*ArrowLeftButton, 1.0f, delay);
    showArrow(*ArrowRightButton, -1.0f, delay);
}

void GameUIController::HideArrowButtons(float delay) {
    if (!ArrowLeftButton || !ArrowRightButton || !isArrowButtonShown) return;
    isArrowButtonShown = false;
    hideArrow(*ArrowLeftButton, 1.0f, delay);
    hideArrow(*ArrowRightButton, -1.0f, delay);
}

void GameUIController::ShowRoomName(const std::string& roomName) {
    if (!RoomNameComponent || !RoomNameText) return;
    RoomNameText->setText(roomName);
    Node* banner = RoomNameComponent->node();
    // The closing timer below is tied to the banner's node, so this kill removes the one left by
    // an earlier name. Without it, a second name shown 2 seconds after the first would be hidden
    // after 0.4 seconds.
    tweens().kill(banner);
    moveAnchored(*RoomNameComponent, BannerShown, 0.5f).from(BannerHidden).ease(Easing::OutBack);
    Handle<GameUIController> self(this);
    // The time counts from this call and includes the slide: of the 2.4 seconds, 0.5 go to the
    // entrance and about 1.9 are left to read the name.
    tweens().delayedCall(
        RoomNameLifeTime,
        [self] {
            if (self) self->HideRoomName();
        },
        banner);
    // Ends the tutorial flash as well; while the first hint is still untaken, the next
    // ShowHintButton starts it again.
    HintButtonFlash(false);
}

void GameUIController::HideRoomName() {
    if (!RoomNameComponent) return;
    // When called early, this also drops the timer set by ShowRoomName, so the banner isn't hidden
    // a second time.
    tweens().kill(RoomNameComponent->node());
    moveAnchored(*RoomNameComponent, BannerHidden, 0.3f).ease(Easing::InSine);
}

void GameUIController::HintButtonFlash(bool enable) {
    if (!HintLightTutorial) return;
    Node* light = HintLightTutorial->node();
    // One timer at a time: two would switch the highlight twice per beat and it would never blink.
    tweens().kill(light);
    if (!enable) {
        // Stopping the timer alone could leave the highlight lit, depending on the beat it was
        // stopped in.
        HintLightTutorial->setEnabled(false);
        return;
    }
    Handle<Image> image(HintLightTutorial.get());
    // Each beat flips the highlight, so with a 0.6 second interval one full on-and-off cycle takes
    // 1.2 seconds.
    tweens().repeatingCall(
        HintFlashInterval,
        [image] {
            if (image) image->setEnabled(!image->enabled());
        },
        light);
}

void GameUIController::startScreenEnable(bool enable) {
    if (StartScreen) StartScreen->node()->setActive(enable);
    if (StartScreenText) StartScreenText->setText(Words::local(Words::tapToWords));
}

void GameUIController::onRotateRoomToLeft() {
    // Turning is for the room state only. An open menu sets MenuState, so a tap that still reaches
    // the arrow then has no effect.
    if (!inState(GameStates::RoomState)) return;
    if (auto* view = RoomViewController::Instance()) view->RotateRoom(RoomViewController::TO_LEFT, false);
}

void GameUIController::onRotateRoomToRight() {
    if (!inState(GameStates::RoomState)) return;
    if (auto* view = RoomViewController::Instance()) view->RotateRoom(RoomViewController::TO_RIGHT, false);
}

void GameUIController::onZoomBack() {
    if (!inState(GameStates::RoomState)) return;
    if (auto* view = RoomViewController::Instance()) view->ZoomToDefault();
}

void GameUIController::onMainMenuTap() {
    // Unlike the other controls, the menu button also works on the end-game screen.
    if (!inState(GameStates::RoomState) && !inState(GameStates::EndGame)) return;
    if (auto* menu = MainMenuController::Instance()) menu->ShowMainMenu();
}

// The first hint tap of a game opens the tutorial hint; later ones open the hints panel and then
// ask for an interstitial ad. The room trigger tells the two cases apart.
void GameUIController::onHintTap() {
    if (!inState(GameStates::RoomState)) return;
    auto* menu = MainMenuController::Instance();
    GameModel& model = GameModel::Instance();
    if (model.GetRoomTrigger(RoomLogicKey::FIRST_START_GAME)) {
        if (menu) menu->ShowHints();
        if (auto* services = ServiceScript::Instance()) services->ShowInterstitialAd();
        return;
    }
    HintButtonFlash(false);
    // Set even when there is no menu to show the hint, so the tutorial path is taken once; from
    // now on ShowHintButton no longer starts the flash.
    model.SetRoomTrigger(RoomLogicKey::FIRST_START_GAME, true);
    if (menu) menu->ShowSingleHint("TutorialHint");
}

}  // namespace bl
