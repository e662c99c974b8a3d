// The question dialog fills its labels from the content it is given and answers with close-then-action.
#include "game/ui/QuestionLogic.h"

#include "engine/Engine.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace bl {

namespace {
void setLabel(const Handle<Text>& label, const std::string& text) {
    if (label) label->setText(text);
}
void showButton(const Handle<Button>& button, bool shown) {
    if (button) button->node()->setActive(shown);
}
}  // namespace

void QuestionLogic::readFields(FieldReader& reader) {
    reader.readComponent("MessageText", MessageText);
    reader.readComponent("ButtonYes", ButtonYes);
    reader.readComponent("ButtonYesText", ButtonYesText);
    reader.readComponent("ButtonNo", ButtonNo);
    reader.readComponent("ButtonNoText", ButtonNoText);
    reader.readComponent("ButtonOk", ButtonOk);
    reader.readComponent("ButtonOkText", ButtonOkText);
    reader.read("onQuestionClose", onQuestionClose.bindings.bindings);
}

void QuestionLogic::remapReferences(const ReferenceMap& map) {
    map.remap(MessageText);
    map.remap(ButtonYes);
    map.remap(ButtonYesText);
    map.remap(ButtonNo);
    map.remap(ButtonNoText);
    map.remap(ButtonOk);
    map.remap(ButtonOkText);
    onQuestionClose.bindings.remap(map);
}

// Fills the dialog from the content and then lays it out. Content without a message or a YesName
// closes the dialog at once, runs neither callback and leaves the previous currentQuestion in
// place.
void QuestionLogic::CreateMessage(QuestionContent content) {
    if (content.Message.empty() || content.YesName.empty()) {
        raiseClose();
        return;
    }
    currentQuestion = std::move(content);
    setLabel(MessageText, currentQuestion.Message);

    // NoName alone decides the layout: "Yes" with "No" shows the pair, while "OK" with an empty
    // NoName shows only ButtonOk, labelled from YesName.
    const bool twoButtons = !currentQuestion.NoName.empty();
    showButton(ButtonYes, twoButtons);
    showButton(ButtonNo, twoButtons);
    showButton(ButtonOk, !twoButtons);
    if (twoButtons) {
        setLabel(ButtonYesText, currentQuestion.YesName);
        setLabel(ButtonNoText, currentQuestion.NoName);
    } else {
        setLabel(ButtonOkText, currentQuestion.YesName);
    }

    if (MessageText) {
        if (auto* rect = MessageText->node()->getComponent<RectTransform>()) {
            rect->setWidth(MessageWidth);
            // The width is fixed and the height follows the wrapped text: a message that needs 60
            // units at width 345 gets a rectangle 80 high.
            rect->setHeight(MessageText->preferredHeightAt(MessageWidth) + MessagePadding);
        }
    }
    // Comes last because the layout depends on the texts, the visible buttons and the message
    // height set above.
    if (Engine* engine = Engine::currentOrNull()) engine->ui().forceImmediateLayout(*node());
}

void QuestionLogic::OnYesTap() {
    // The action may replace currentQuestion (another question), so it runs from a copy.
    auto action = currentQuestion.YesCallback;
    // Closing comes first so that the action finds the dialog already off the menu stack and may
    // open or close panels itself.
    raiseClose();
    if (action) action();
}

void QuestionLogic::OnNoTap() {
    // Copied before closing for the same reason as in OnYesTap; an empty callback means the answer
    // only closes the dialog.
    auto action = currentQuestion.NoCallback;
    raiseClose();
    if (action) action();
}

// Closes without an answer: neither callback runs.
void QuestionLogic::closeWindow() { raiseClose(); }

void QuestionLogic::raiseClose() {
    if (onQuestionClose.hasListeners()) onQuestionClose.invoke();
}

}  // namespace bl
