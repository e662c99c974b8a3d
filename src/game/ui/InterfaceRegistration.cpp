// Registers the interface component types and the methods the scene's buttons and animations call.
#include <string>
#include <variant>

#include "engine/anim/AnimatableProperties.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Binding.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GameModules.h"
#include "game/ui/BugReportButton.h"
#include "game/ui/GameUIController.h"
#include "game/ui/LanguageLogic.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/MainMenuLogic.h"
#include "game/ui/MenuPanelMethods.h"
#include "game/ui/QuestionLogic.h"
#include "game/ui/StartScreenLogic.h"
#include "game/ui/messages/MessageRegistration.h"

namespace bl {

namespace {
// Wraps a member function without arguments as a named method; the event's value is ignored. The
// method is a template argument, so the lambda captures nothing. The cast is unchecked: type must
// be the name of T, or the call would run on a component of another class.
template <class T, void (T::*Method)()>
void addAction(const std::string& type, const std::string& name) {
    MethodRegistry::instance().add(type, name, [](Component& c, const EventValue&) { (static_cast<T&>(c).*Method)(); });
}

// The same for a method that takes a bool, such as a toggle's new state. An event that carries
// another kind of value is ignored, so the setting keeps its value.
template <class T, void (T::*Method)(bool)>
void addSwitch(const std::string& type, const std::string& name) {
    MethodRegistry::instance().add(type, name, [](Component& c, const EventValue& v) {
        if (auto* on = std::get_if<bool>(&v)) (static_cast<T&>(c).*Method)(*on);
    });
}

// The taps of the in-game controls. Each handler checks the game state itself, so nothing is
// filtered here.
void registerControls() {
    const std::string type = "GameUIController";
    addAction<GameUIController, &GameUIController::onRotateRoomToLeft>(type, "onRotateRoomToLeft");
    addAction<GameUIController, &GameUIController::onRotateRoomToRight>(type, "onRotateRoomToRight");
    addAction<GameUIController, &GameUIController::onZoomBack>(type, "onZoomBack");
    addAction<GameUIController, &GameUIController::onMainMenuTap>(type, "onMainMenuTap");
    addAction<GameUIController, &GameUIController::onHintTap>(type, "onHintTap");
}

void registerMenuLayer() {
    const std::string type = "MainMenuController";
    addAction<MainMenuController, &MainMenuController::HideComponent>(type, "HideComponent");
    addAction<MainMenuController, &MainMenuController::ShowMainMenu>(type, "ShowMainMenu");
    addAction<MainMenuController, &MainMenuController::ShowHints>(type, "ShowHints");
    // The argument names the panel field: "LanguagePanel".
    MethodRegistry::instance().add(type, "ShowComponent", [](Component& c, const EventValue& v) {
        auto& menu = static_cast<MainMenuController&>(c);
        if (auto* field = std::get_if<std::string>(&v)) menu.ShowComponent(menu.panelNamed(*field));
    });
}

// The settings panel takes the shared panel methods first and adds its own: three switches that
// need a bool from the event, and actions that need no value.
void registerSettings() {
    const std::string type = "MainMenuLogic";
    registerMenuPanelMethods(type);
    addSwitch<MainMenuLogic, &MainMenuLogic::ChangeSoundState>(type, "ChangeSoundState");
    addSwitch<MainMenuLogic, &MainMenuLogic::ChangeMusicState>(type, "ChangeMusicState");
    addSwitch<MainMenuLogic, &MainMenuLogic::ChangeGraphicsState>(type, "ChangeGraphicsState");
    addAction<MainMenuLogic, &MainMenuLogic::ShowLanguageMenu>(type, "ShowLanguageMenu");
    addAction<MainMenuLogic, &MainMenuLogic::ShowAchieveBoard>(type, "ShowAchieveBoard");
    addAction<MainMenuLogic, &MainMenuLogic::LoginLogout>(type, "LoginLogout");
    addAction<MainMenuLogic, &MainMenuLogic::ResetGame>(type, "ResetGame");
}

void registerLanguages() {
    const std::string type = "LanguageLogic";
    registerMenuPanelMethods(type);
    // The argument has to be an int, the language's index; a string or a bool is ignored. The
    // number goes on to ChangeLanguageTo without a range check here.
    MethodRegistry::instance().add(type, "ChangeLanguageTo", [](Component& c, const EventValue& v) {
        if (auto* language = std::get_if<int>(&v)) static_cast<LanguageLogic&>(c).ChangeLanguageTo(*language);
    });
}

// The two answers and closeWindow are separate methods, so a button can close the question without
// calling either answer.
void registerQuestion() {
    const std::string type = "QuestionLogic";
    registerMenuPanelMethods(type);
    addAction<QuestionLogic, &QuestionLogic::OnYesTap>(type, "OnYesTap");
    addAction<QuestionLogic, &QuestionLogic::OnNoTap>(type, "OnNoTap");
    addAction<QuestionLogic, &QuestionLogic::closeWindow>(type, "closeWindow");
}

// What the interface's own clips animate (the start screen's fades and slides).
void registerAnimatedInterfaceProperties() {
    // The value type given here, float for alpha and vec2 for the position, is the type the setter
    // receives. The values go through the components' own setters rather than straight into their
    // fields.
    AnimatableProperties::add<CanvasGroup, float>("CanvasGroup", "alpha",
                                                  [](CanvasGroup& g, float a) { g.setAlpha(a); });
    AnimatableProperties::add<RectTransform, glm::vec2>(
        "RectTransform", "anchoredPosition", [](RectTransform& r, const glm::vec2& p) { r.setAnchoredPosition(p); });
}

// Takes only the sound method from the shared menu helpers; HideComponent is the start screen's
// own, not the menu layer's method of the same name.
void registerStartScreen() {
    const std::string type = "StartScreenLogic";
    registerMenuSoundMethod(type);
    addAction<StartScreenLogic, &StartScreenLogic::onStartGamePress>(type, "onStartGamePress");
    addAction<StartScreenLogic, &StartScreenLogic::HideComponent>(type, "HideComponent");
}
}  // namespace

// The entry point for the whole interface. Types and method names are looked up as text, so this
// has to run before a scene that uses them is loaded. A new component needs its type added here
// and a method entry for each call the scene makes by name.
void registerInterfaceComponents() {
    auto& components = ComponentRegistry::instance();
    components.add<GameUIController>();
    components.add<MainMenuController>();
    components.add<MainMenuLogic>();
    components.add<LanguageLogic>();
    components.add<QuestionLogic>();
    components.add<StartScreenLogic>();
    registerControls();
    registerMenuLayer();
    registerSettings();
    registerLanguages();
    registerQuestion();
    registerAnimatedInterfaceProperties();
    registerStartScreen();
    // Adds its own component type along with its methods, which is why BugReportButton isn't in
    // the list above.
    registerBugReportButton();
    registerMessageComponents();  // the speech boards live in the interface too
}

}  // namespace bl
