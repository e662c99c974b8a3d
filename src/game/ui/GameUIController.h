// The controls over the room view: settings and hint buttons, the arrows that turn the room, the back
// button of a zoomed view, the inventory bar, the room-name banner and the start-screen overlay. Shows and
// hides them with short tweens and forwards their taps to the room view and the menu layer.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/core/SingletonBehaviour.h"

namespace bl {

class FieldReader;
class Image;
class RectTransform;
class Text;

class GameUIController : public Cloneable<GameUIController, SingletonBehaviour<GameUIController>> {
public:
    static constexpr float RoomNameLifeTime = 2.4f;
    static constexpr float HintFlashInterval = 0.6f;

    std::string_view typeName() const override { return "GameUIController"; }
    // One reference per field below, by field name.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    void ShowMenuButton();
    void HideMenuButton();
    void ShowHintButton();
    void HideHintButton();
    void ShowInventory();
    void HideInventory();
    void ShowBackButton();
    void HideBackButton();
    void ShowArrowButtons(float delay);
    void HideArrowButtons(float delay);
    void ShowRoomName(const std::string& roomName);
    void HideRoomName();
    void HintButtonFlash(bool enable);
    void startScreenEnable(bool enable);

    void onRotateRoomToLeft();
    void onRotateRoomToRight();
    void onZoomBack();
    void onMainMenuTap();
    void onHintTap();

    Handle<RectTransform> MenuButton;
    Handle<RectTransform> HintButton;
    Handle<RectTransform> BackButton;
    Handle<RectTransform> ArrowLeftButton;
    Handle<RectTransform> ArrowRightButton;
    Handle<RectTransform> RoomNameComponent;
    Handle<RectTransform> InventoryComponent;
    Handle<Text> RoomNameText;
    Handle<RectTransform> StartScreen;
    Handle<Text> StartScreenText;
    Handle<Image> HintLightTutorial;
    bool isBackButtonShown = false;
    bool isArrowButtonShown = false;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace bl
