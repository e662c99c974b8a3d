// The settings panel: switches write the settings, buttons open the other screens or ask before a reset.
#include "game/ui/MainMenuLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/localisation/Words.h"
#include "game/services/ServiceScript.h"
#include "game/ui/MainMenuController.h"

namespace bl {

namespace {
// A handle that is unset is skipped, so a panel lacking one of the labels still localises the
// rest.
void setLabel(const Handle<Text>& label, const WordArray& words) {
    if (label) label->setText(Words::local(words));
}
}  // namespace

void MainMenuLogic::readFields(FieldReader& reader) {
    reader.readComponent("SoundToggle", SoundToggle);
    reader.readComponent("MusicToggle", MusicToggle);
    reader.readComponent("GraphicsToggle", GraphicsToggle);
    reader.readComponent("MenuTitleText", MenuTitleText);
    reader.readComponent("SoundText", SoundText);
    reader.readComponent("MusicText", MusicText);
    reader.readComponent("GraphicsText", GraphicsText);
    reader.readComponent("LanguageText", LanguageText);
    reader.readComponent("AchievementsText", AchievementsText);
    reader.readComponent("GameResetText", GameResetText);
    reader.readComponent("ContinueText", ContinueText);
    reader.readComponent("VersionText", VersionText);
    reader.readComponent("LoginButton", LoginButton);
    reader.readComponent("CenterLoginText", CenterLoginText);
}

// Covers the same handles that readFields fills; a new reference field has to be added in both
// places. LoginButton is remapped apart from the loops because it is a RectTransform, and each
// braced list needs a single pointer type.
void MainMenuLogic::remapReferences(const ReferenceMap& map) {
    for (auto* toggle : {&SoundToggle, &MusicToggle, &GraphicsToggle}) map.remap(*toggle);
    for (auto* label : {&MenuTitleText, &SoundText, &MusicText, &GraphicsText, &LanguageText, &AchievementsText,
                        &GameResetText, &ContinueText, &VersionText, &CenterLoginText})
        map.remap(*label);
    map.remap(LoginButton);
}

void MainMenuLogic::Awake() {
    if (VersionText) VersionText->setText(std::string("v ") + BL_VERSION);
    GameModel& model = GameModel::Instance();
    // The stored settings go through SetToggleState rather than straight to setIsOn, so showing
    // them does not run the switches' own handlers.
    SetToggleState(SoundToggle.get(), model.SoundState());
    SetToggleState(MusicToggle.get(), model.MusicState());
    SetToggleState(GraphicsToggle.get(), model.GraphicsState());
}

// Runs from MenuRoot::OnEnable and again on ON_LANGUAGE_CHANGE, so it must be repeatable. The
// event is handed back untouched.
GameEventData MainMenuLogic::LocalizeMenu(GameEventData e) {
    setLabel(MenuTitleText, Words::settingsWords);
    setLabel(SoundText, Words::soundWords);
    setLabel(MusicText, Words::musicWords);
    setLabel(GraphicsText, Words::graphicsWords);
    setLabel(LanguageText, Words::languageWords);
    setLabel(AchievementsText, Words::achieveWords);
    setLabel(GameResetText, Words::resetGameWords);
    setLabel(ContinueText, Words::continueWords);
    setLabel(CenterLoginText, Words::signInWords);
    // Repeated on each pass: a login button hidden elsewhere comes back at the next enable or
    // language change.
    if (LoginButton) LoginButton->node()->setActive(true);
    return e;
}

void MainMenuLogic::ChangeSoundState(bool value) { GameModel::Instance().SetSoundState(value); }

void MainMenuLogic::ChangeMusicState(bool value) { GameModel::Instance().SetMusicState(value); }

void MainMenuLogic::ChangeGraphicsState(bool value) { GameModel::Instance().SetGraphicsState(value); }

void MainMenuLogic::ShowLanguageMenu() {
    if (auto* menu = MainMenuController::Instance()) menu->ShowComponent(menu->LanguagePanel.get());
    if (auto* services = ServiceScript::Instance()) services->ShowInterstitialAd();
}

void MainMenuLogic::ShowAchieveBoard() {
    if (auto* services = ServiceScript::Instance()) services->OpenAchieveBoard();
}

void MainMenuLogic::LoginLogout() {}

// Only builds the question; the reset itself waits for the yes answer. NoCallback stays empty, so
// answering no just closes the dialog.
void MainMenuLogic::ResetGame() {
    auto* menu = MainMenuController::Instance();
    if (!menu) return;
    QuestionContent question;
    question.Message = Words::local(Words::restartGameQuestion);
    question.YesName = Words::local(Words::yesWords);
    question.NoName = Words::local(Words::noWords);
    // Captures nothing and looks the menu layer up again when it runs, so it does not depend on
    // this panel still existing. QuestionLogic raises its close event before calling this, so the
    // HideComponent here is meant for the panel beneath the dialog.
    question.YesCallback = [] {
        if (auto* layer = MainMenuController::Instance()) layer->HideComponent();
        // The restart event follows 0.2 s after the panel is told to close. No owner node is
        // passed, so the call is not tied to this panel's node.
        Engine::current().tweens().delayedCall(RestartDelay,
                                               [] { GameEvent::DispatchEvent(GameEvent::ON_RESTART_GAME); });
    };
    menu->ShowQuestion(std::move(question));
}

// Sets a switch without its handlers noticing: they are swapped out for emptyToggleEvent while the
// value changes, then put back. A null toggle is ignored.
void MainMenuLogic::SetToggleState(Toggle* instance, bool value) {
    if (!instance) return;
    ToggleHandlers remembered = instance->replaceHandlers(std::move(emptyToggleEvent));
    instance->setIsOn(value);
    // The second swap restores the real handlers and returns the empty set to emptyToggleEvent,
    // ready for the next switch. Leaving this step out would keep the switch from reacting to
    // taps.
    emptyToggleEvent = instance->replaceHandlers(std::move(remembered));
}

}  // namespace bl
