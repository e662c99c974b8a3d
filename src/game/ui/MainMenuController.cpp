// The menu layer's panel stack, its shade and background, and the timers between them.
#include "game/ui/MainMenuController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameState.h"
#include "game/hints/SingleHintLogic.h"
#include "game/ui/NodeAlpha.h"
#include "game/ui/QuestionLogic.h"

namespace bl {

namespace {
TweenSystem& tweens() { return Engine::current().tweens(); }

// Closed, the background keeps its full height and shrinks to a tenth of its width, so it opens
// sideways.
constexpr glm::vec3 MenuBackClosed{0.1f, 1.0f, 1.0f};
constexpr glm::vec3 MenuBackOpen{1.0f, 1.0f, 1.0f};

void setPanelActive(const Handle<RectTransform>& panel, bool active) {
    if (panel) panel->node()->setActive(active);
}

// Finds the logic component on a panel's node or below it; null if the panel isn't set or has no
// such component.
template <class T>
T* panelComponent(const Handle<RectTransform>& panel) {
    return panel ? panel->node()->getComponentInChildren<T>(true) : nullptr;
}
}  // namespace

void MainMenuController::readFields(FieldReader& reader) {
    reader.read("Content", Content);
    reader.read("ShadeBack", ShadeBack);
    reader.read("MenuBack", MenuBack);
    reader.readComponent("MineMenuPanel", MineMenuPanel);
    reader.readComponent("HintsPanel", HintsPanel);
    reader.readComponent("SingleHintPanel", SingleHintPanel);
    reader.readComponent("QuestionPanel", QuestionPanel);
    reader.readComponent("LanguagePanel", LanguagePanel);
    reader.readComponent("QuestionCard", QuestionCard);
}

void MainMenuController::remapReferences(const ReferenceMap& map) {
    map.remap(Content);
    map.remap(ShadeBack);
    map.remap(MenuBack);
    map.remap(MineMenuPanel);
    map.remap(HintsPanel);
    map.remap(SingleHintPanel);
    map.remap(QuestionPanel);
    map.remap(LanguagePanel);
    map.remap(QuestionCard);
    // The open panels are references too: without this a copied menu would keep the original's
    // panels on its stack.
    for (auto& panel : activeMenuStack) map.remap(panel);
}

void MainMenuController::Awake() {
    // An object that isn't accepted as the singleton stops here and leaves the panels alone.
    if (!registerSingleton()) return;
    hideBackground(true);
    deactivateAll();
    if (Content) Content->setActive(false);
}

void MainMenuController::Update(float) { fitBackground(); }

// Runs every frame, so the background follows the question card when its size changes while it is
// open.
void MainMenuController::fitBackground() {
    auto* back = MenuBack ? MenuBack->getComponent<RectTransform>() : nullptr;
    if (!back) return;
    // The normal size is taken once, before the first resize; read later, it could be the size of
    // a question card. A width of 0 means that it isn't known yet.
    if (backgroundSize_.x <= 0.0f) backgroundSize_ = back->size();
    const bool question = QuestionCard && QuestionPanel && topPanel() == QuestionPanel.get();
    // The margin counts on both sides: a card 400 wide with a margin of 20 would give 440.
    const glm::vec2 wanted = question ? QuestionCard->size() + glm::vec2(2.0f * QuestionMargin) : backgroundSize_;
    if (back->size() != wanted) back->setSize(wanted);
}

// Puts a panel on top of the stack. The first one opens the whole menu layer with its background;
// a later one covers the panel below, which HideComponent brings back.
void MainMenuController::ShowComponent(RectTransform* component) {
    if (!component) return;
    // Checked before the wait below, so of two quick taps that both had to wait, the second finds
    // its panel on top and ends here.
    if (!activeMenuStack.empty() && activeMenuStack.back().get() == component) return;

    // A push waits for the shade to finish fading and for a pending close to finish; the close's own
    // timer would otherwise deactivate the layer under the new panel.
    if (shadeIsFading() || closePending_) {
        // The retry runs the whole method again, so it waits once more if the shade is still busy.
        // Handles are used because the menu or the panel may be gone by then.
        Handle<MainMenuController> self(this);
        Handle<RectTransform> wanted(component);
        tweens().delayedCall(
            RetryDelay,
            [self, wanted] {
                if (self && wanted) self->ShowComponent(wanted.get());
            },
            node());
        return;
    }

    if (menuIsActive) {
        component->node()->setActive(true);
        // The new panel isn't on the stack yet, so back() is still the one it covers.
        if (!activeMenuStack.empty()) setPanelActive(activeMenuStack.back(), false);
    } else {
        menuIsActive = true;
        // The state is entered once, with the first panel, and matches the single BackState() in
        // finishClose, however many panels are stacked in between.
        GameState::SetCurrentState(GameStates::MenuState);
        if (Content) Content->setActive(true);
        Handle<MainMenuController> self(this);
        Handle<RectTransform> shown(component);
        tweens().delayedCall(
            PanelDelay,
            [self, shown] {
                // Closed again before it appeared: it stays hidden.
                if (self && shown && self->topPanel() == shown.get()) shown->node()->setActive(true);
            },
            node());
        showBackground();
    }
    // Pushed at once even when the panel appears only after PanelDelay; the timer above compares
    // against this entry to see whether the panel is still wanted.
    activeMenuStack.emplace_back(component);
}

// Closes the top panel only. With settings and language open, the first call brings settings back,
// and the second empties the stack and starts closing the layer.
void MainMenuController::HideComponent() {
    if (activeMenuStack.empty()) return;
    Handle<RectTransform> closed = activeMenuStack.back();
    activeMenuStack.pop_back();
    setPanelActive(closed, false);
    if (!activeMenuStack.empty()) {
        setPanelActive(activeMenuStack.back(), true);
        return;
    }
    menuIsActive = false;
    // Until finishClose clears this, ShowComponent holds new panels back, as Content would be
    // switched off under them.
    closePending_ = true;
    Handle<MainMenuController> self(this);
    tweens().delayedCall(
        CloseDelay,
        [self] {
            if (self) self->finishClose();
        },
        node());
    hideBackground(false);
}

// Content stays active until now so that the background's closing animation can be seen.
void MainMenuController::finishClose() {
    closePending_ = false;
    GameState::BackState();
    if (Content) Content->setActive(false);
}

void MainMenuController::ShowMainMenu() { ShowComponent(MineMenuPanel.get()); }

void MainMenuController::ShowHints() { ShowComponent(HintsPanel.get()); }

void MainMenuController::ShowQuestion(QuestionContent qContent) {
    // The question is filled in straight away, even if ShowComponent then has to wait for a fade
    // or a close.
    if (auto* question = panelComponent<QuestionLogic>(QuestionPanel)) question->CreateMessage(std::move(qContent));
    ShowComponent(QuestionPanel.get());
}

void MainMenuController::ShowSingleHint(const std::string& hintName) {
    if (auto* page = panelComponent<SingleHintLogic>(SingleHintPanel)) page->SetHintData(hintName);
    ShowComponent(SingleHintPanel.get());
}

void MainMenuController::showBackground() {
    if (!ShadeBack || !MenuBack) return;
    tweens().kill(ShadeBack.get());
    tweens().kill(MenuBack.get());
    fadeNodeAlpha(*ShadeBack, 1.0f, FadeTime).from(0.0f);
    tweens().scaleLocal(MenuBack.get(), MenuBackOpen, FadeTime).from(MenuBackClosed).ease(Easing::OutSine);
}

void MainMenuController::hideBackground(bool fast) {
    if (!ShadeBack || !MenuBack) return;
    tweens().kill(ShadeBack.get());
    tweens().kill(MenuBack.get());
    // Only the shade's fade is shortened by fast; the background takes FadeTime either way.
    fadeNodeAlpha(*ShadeBack, 0.0f, fast ? FastFadeTime : FadeTime).from(1.0f);
    tweens().scaleLocal(MenuBack.get(), MenuBackClosed, FadeTime).from(MenuBackOpen).ease(Easing::InSine);
}

// Switches the panels off without touching the stack, which is still empty when Awake calls this.
void MainMenuController::deactivateAll() {
    for (auto* panel : {&MineMenuPanel, &HintsPanel, &SingleHintPanel, &QuestionPanel, &LanguagePanel})
        setPanelActive(*panel, false);
}

RectTransform* MainMenuController::topPanel() const {
    return activeMenuStack.empty() ? nullptr : activeMenuStack.back().get();
}

// The names are those readFields uses. QuestionCard isn't among them because it is a part of a
// panel, so asking for it answers null.
RectTransform* MainMenuController::panelNamed(std::string_view fieldName) const {
    const std::array<std::pair<std::string_view, const Handle<RectTransform>*>, 5> panels{{
        {"MineMenuPanel", &MineMenuPanel},
        {"HintsPanel", &HintsPanel},
        {"SingleHintPanel", &SingleHintPanel},
        {"QuestionPanel", &QuestionPanel},
        {"LanguagePanel", &LanguagePanel},
    }};
    for (const auto& [name, panel] : panels)
        if (name == fieldName) return panel->get();
    return nullptr;
}

// Without a ShadeBack this is false, and a new panel then waits only for a pending close.
bool MainMenuController::shadeIsFading() const { return ShadeBack && tweens().isTweening(ShadeBack.get()); }

}  // namespace bl
