// The question dialog: a message with yes and no buttons or a single confirmation button. A tap raises
// the close event first (which pops the dialog off the menu stack) and runs the caller's action second.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/ui/MenuRoot.h"
#include "game/ui/QuestionContent.h"
#include "game/ui/QuestionWindowEvent.h"

namespace bl {

class Button;
class FieldReader;
class Text;

class QuestionLogic : public Cloneable<QuestionLogic, MenuRoot> {
public:
    static constexpr float MessageWidth = 345.0f;
    static constexpr float MessagePadding = 20.0f;

    std::string_view typeName() const override { return "QuestionLogic"; }
    // "MessageText", "ButtonYes", "ButtonYesText", "ButtonNo", "ButtonNoText", "ButtonOk", "ButtonOkText",
    // "onQuestionClose" (bindings).
    void readFields(FieldReader& reader);
    void remapReferences(const ReferenceMap& map) override;

    void CreateMessage(QuestionContent content);
    void OnYesTap();
    void OnNoTap();
    void closeWindow();

    Handle<Text> MessageText;
    Handle<Button> ButtonYes;
    Handle<Text> ButtonYesText;
    Handle<Button> ButtonNo;
    Handle<Text> ButtonNoText;
    Handle<Button> ButtonOk;
    Handle<Text> ButtonOkText;
    QuestionContent currentQuestion;
    QuestionWindowEvent onQuestionClose;

private:
    void raiseClose();
};

}  // namespace bl
