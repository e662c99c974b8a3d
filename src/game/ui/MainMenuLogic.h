// The settings panel: sound, music and graphics switches, and the buttons to the language panel, the
// achievements screen, the progress reset and back to the game.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/ToggleHandlers.h"
#include "game/ui/MenuRoot.h"

namespace bl {

class FieldReader;
class RectTransform;
class Text;
class Toggle;

class MainMenuLogic : public Cloneable<MainMenuLogic, MenuRoot> {
public:
    static constexpr float RestartDelay = 0.2f;

    std::string_view typeName() const override { return "MainMenuLogic"; }
    // One reference per field below, by field name.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    GameEventData LocalizeMenu(GameEventData e) override;
    void ChangeSoundState(bool value);
    void ChangeMusicState(bool value);
    void ChangeGraphicsState(bool value);
    void ShowLanguageMenu();
    void ShowAchieveBoard();
    void LoginLogout();
    void ResetGame();
    void SetToggleState(Toggle* instance, bool value);

    Handle<Toggle> SoundToggle;
    Handle<Toggle> MusicToggle;
    Handle<Toggle> GraphicsToggle;
    Handle<Text> MenuTitleText;
    Handle<Text> SoundText;
    Handle<Text> MusicText;
    Handle<Text> GraphicsText;
    Handle<Text> LanguageText;
    Handle<Text> AchievementsText;
    Handle<Text> GameResetText;
    Handle<Text> ContinueText;
    Handle<Text> VersionText;
    Handle<RectTransform> LoginButton;
    Handle<Text> CenterLoginText;
    ToggleHandlers emptyToggleEvent;

protected:
    void Awake() override;
};

}  // namespace bl
