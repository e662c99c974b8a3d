// The menu layer: a stack of full-screen panels over a dimming shade. Opening the first panel pushes
// MenuState; closing the last one pops it 0.2 s later. A push that arrives while the shade fades or a
// close is pending waits and retries every 0.1 s, so it always runs after the close has finished.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/core/SingletonBehaviour.h"
#include "game/ui/QuestionContent.h"

namespace bl {

class FieldReader;
class Node;
class RectTransform;

class MainMenuController : public Cloneable<MainMenuController, SingletonBehaviour<MainMenuController>> {
public:
    static constexpr float PanelDelay = 0.15f;  // the first panel appears after the layer opens
    static constexpr float CloseDelay = 0.2f;   // the state is popped after the last panel closes
    static constexpr float RetryDelay = 0.1f;   // a blocked push is tried again
    static constexpr float FadeTime = 0.2f;
    static constexpr float FastFadeTime = 0.01f;

    std::string_view typeName() const override { return "MainMenuController"; }
    // "Content", "ShadeBack", "MenuBack", "MineMenuPanel", "HintsPanel", "SingleHintPanel",
    // "QuestionPanel", "LanguagePanel" (objects of the asset); "QuestionCard": the dialog's card, which the
    // background fits while the dialog is on top.
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    void ShowComponent(RectTransform* component);
    void HideComponent();
    void ShowMainMenu();
    void ShowHints();
    void ShowQuestion(QuestionContent qContent);
    void ShowSingleHint(const std::string& hintName);
    void showBackground();
    void hideBackground(bool fast);
    void deactivateAll();

    // The panel on top, or nullptr.
    RectTransform* topPanel() const;
    // The panel fields by name ("MineMenuPanel", …), for scene bindings and scripts; nullptr if unknown.
    RectTransform* panelNamed(std::string_view fieldName) const;
    // The last panel was popped and the layer has not finished closing yet.
    bool closePending() const { return closePending_; }

    Handle<Node> Content;
    Handle<Node> ShadeBack;
    Handle<Node> MenuBack;
    Handle<RectTransform> MineMenuPanel;
    Handle<RectTransform> HintsPanel;
    Handle<RectTransform> SingleHintPanel;
    Handle<RectTransform> QuestionPanel;
    Handle<RectTransform> LanguagePanel;
    Handle<RectTransform> QuestionCard;
    bool menuIsActive = false;
    std::vector<Handle<RectTransform>> activeMenuStack;

    // The margin of the background around the question dialog's card (canvas units).
    static constexpr float QuestionMargin = 36.0f;

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    bool shadeIsFading() const;
    void finishClose();
    // The background is as large as the panels need, but only as large as the dialog's card while the dialog
    // is on top: no wide empty plate around a short question.
    void fitBackground();

    glm::vec2 backgroundSize_{0.0f};  // as the asset gives it, for the full panels

    bool closePending_ = false;
};

}  // namespace bl
