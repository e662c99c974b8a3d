// The rules of room 588's machine: a red button and seven control panels in a row. Each panel opens
// only after the one before it was operated right; a wrong input closes them all and the chain starts
// again at the red button. Only the chain's own state lives here; the room script moves the controls,
// plays the panels' animations and sounds.
#pragma once

#include <string>
#include <string_view>

namespace bl {

class R588PanelChain {
public:
    // The controls, in the order their panels open.
    enum class Control {
        RedButton,
        KnifeSwitch,
        Slider,
        NumberButton,
        ToggleSwitch,
        ColorfulButton,
        YellowButton,
        BlueButton
    };
    // The panels; each is an open/close flag of the room's animator.
    enum class Panel {
        None,
        KnifeSwitches,
        Sliders,
        NumberButtons,
        ToggleSwitches,
        ColorfulButtons,
        YellowButtons,
        BlueButtons
    };

    struct Outcome {
        enum class Kind {
            Ignored,      // the control's panel is not the one open now: nothing moves
            Entered,      // a symbol went into the panel's entry, which is not complete yet
            Opened,       // the next panel opens (panel)
            Reset,        // wrong: every panel closes, back to the red button
            BlueLit,      // a blue button lit (blueNumber)
            BlueCleared,  // a blue button out of order: the blue row goes dark, the panel stays open
            Solved,       // the last blue button of the run (blueNumber); the chain then resets
        };
        Kind kind = Kind::Ignored;
        Panel panel = Panel::None;
        int blueNumber = 0;
    };

    static constexpr std::string_view numberButtonsSolved = "321223";
    static constexpr std::string_view colorButtonsSolved = "GRBGYB";
    static constexpr std::string_view yellowButtonsSolved = "362514";
    static constexpr std::string_view blueButtonsSolved = "918273645";
    static constexpr int PANEL_COUNT = 7;

    // The stage at which a control answers: the red button at 0, the knife switches at 1 … the blue buttons at 7.
    static int stageOf(Control control);
    // The animator flag of a panel ("KnifeSwitchesState" …).
    static std::string_view panelBool(Panel panel);
    // The panel a control sits on (none for the red button).
    static Panel panelOf(Control control);

    // symbol: the control's symbol (the last character of its name; the digit of a blue button).
    Outcome press(Control control, char symbol);
    void reset();

    int currentStep() const { return currentStep_; }
    int redButtonPressCount() const { return redButtonPressCount_; }
    const std::string& blueEntry() const { return blueButtonsCurrent_; }

private:
    Outcome open(Panel panel, int stage);
    Outcome enterCode(std::string& entry, char symbol, std::string_view solution, Panel next, int nextStage);
    Outcome pressBlue(int number);

    int currentStep_ = 0;
    int redButtonPressCount_ = 0;
    std::string numberButtonsCurrent_;
    std::string colorButtonsCurrent_;
    std::string yellowButtonsCurrent_;
    std::string blueButtonsCurrent_;
};

}  // namespace bl
