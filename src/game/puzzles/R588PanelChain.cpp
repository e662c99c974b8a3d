// Room 588's chain of panels: which press opens what, and which one starts it all again.
#include "game/puzzles/R588PanelChain.h"

namespace bl {
namespace {
using Chain = R588PanelChain;
using Kind = Chain::Outcome::Kind;
}  // namespace

// The value of currentStep_ at which press accepts the control. The red button's 0 is not used
// there, as press deals with that button before it compares stages.
int Chain::stageOf(Control control) {
    switch (control) {
        case Control::RedButton:
            return 0;
        case Control::KnifeSwitch:
            return 1;
        case Control::Slider:
            return 2;
        case Control::NumberButton:
            return 3;
        case Control::ToggleSwitch:
            return 4;
        case Control::ColorfulButton:
            return 5;
        case Control::YellowButton:
            return 6;
        case Control::BlueButton:
            return 7;
    }
    return 0;
}

// The panel that holds the control. The red button belongs to none, which is why it works at every
// stage.
Chain::Panel Chain::panelOf(Control control) {
    switch (control) {
        case Control::RedButton:
            return Panel::None;
        case Control::KnifeSwitch:
            return Panel::KnifeSwitches;
        case Control::Slider:
            return Panel::Sliders;
        case Control::NumberButton:
            return Panel::NumberButtons;
        case Control::ToggleSwitch:
            return Panel::ToggleSwitches;
        case Control::ColorfulButton:
            return Panel::ColorfulButtons;
        case Control::YellowButton:
            return Panel::YellowButtons;
        case Control::BlueButton:
            return Panel::BlueButtons;
    }
    return Panel::None;
}

std::string_view Chain::panelBool(Panel panel) {
    switch (panel) {
        case Panel::None:
            return "";
        case Panel::KnifeSwitches:
            return "KnifeSwitchesState";
        case Panel::Sliders:
            return "SlidersState";
        case Panel::NumberButtons:
            return "NumberButtonsState";
        case Panel::ToggleSwitches:
            return "ToggleSwitchesState";
        case Panel::ColorfulButtons:
            return "ColorfulButtonsState";
        case Panel::YellowButtons:
            return "YellowButtonsState";
        case Panel::BlueButtons:
            return "BlueButtonsState";
    }
    return "";
}

// Clears all the progress that press builds up, so a restart leaves no half-entered code behind.
// The codes are emptied only here, apart from the blue one, which pressBlue also clears.
void Chain::reset() {
    currentStep_ = 0;
    redButtonPressCount_ = 0;
    numberButtonsCurrent_.clear();
    colorButtonsCurrent_.clear();
    yellowButtonsCurrent_.clear();
    blueButtonsCurrent_.clear();
}

Chain::Outcome Chain::open(Panel panel, int stage) {
    currentStep_ = stage;
    return {Kind::Opened, panel};
}

// The red button starts the chain at stage 0 and resets it at any later stage. Otherwise the
// control must match the current stage, and its symbol picks the next panel, a reset or no effect.
Chain::Outcome Chain::press(Control control, char symbol) {
    if (control == Control::RedButton) {
        // The count is 1 after the press that starts the chain; the next red press raises it to 2
        // and reset puts it back to 0.
        ++redButtonPressCount_;
        if (currentStep_ == 0) return open(Panel::KnifeSwitches, 1);
        reset();
        return {Kind::Reset};
    }
    // A control answers only while its own panel is the open one: a panel not reached yet is still
    // shut, and one already passed is done with.
    if (currentStep_ != stageOf(control)) return {Kind::Ignored};
    switch (control) {
        case Control::KnifeSwitch:
            // L leads through the sliders at stage 2, while R skips them and opens the number
            // buttons at stage 3. Other symbols are ignored here, whereas a wrong slider or toggle
            // switch resets the chain.
            if (symbol == 'L') return open(Panel::Sliders, 2);
            if (symbol == 'R') return open(Panel::NumberButtons, 3);
            return {Kind::Ignored};
        case Control::Slider:
            if (symbol == 'L') return open(Panel::NumberButtons, 3);
            reset();
            return {Kind::Reset};
        case Control::NumberButton:
            return enterCode(numberButtonsCurrent_, symbol, numberButtonsSolved, Panel::ToggleSwitches, 4);
        case Control::ToggleSwitch:
            if (symbol == '4') return open(Panel::ColorfulButtons, 5);
            reset();
            return {Kind::Reset};
        case Control::ColorfulButton:
            return enterCode(colorButtonsCurrent_, symbol, colorButtonsSolved, Panel::YellowButtons, 6);
        case Control::YellowButton:
            return enterCode(yellowButtonsCurrent_, symbol, yellowButtonsSolved, Panel::BlueButtons, 7);
        case Control::BlueButton:
            return pressBlue(symbol - '0');
        case Control::RedButton:
            break;
    }
    return {Kind::Ignored};
}

// A wrong symbol goes unnoticed until the entry is as long as the solution. With a three-symbol
// solution the first two presses return Entered whatever they are, and the third opens the next
// panel or resets the whole chain. The entry is a reference to the member, so it lasts between
// presses.
Chain::Outcome Chain::enterCode(std::string& entry, char symbol, std::string_view solution, Panel next, int nextStage) {
    entry += symbol;
    if (entry.size() < solution.size()) return {Kind::Entered};
    if (entry == solution) return open(next, nextStage);
    reset();
    return {Kind::Reset};
}

// Any button may begin the run, and each later one must follow the last lit digit in the solution.
// Were the solution 1231, 3 would be followed by 1 and 1 by 2. Only a run begun with the
// solution's first digit can equal it; another keeps lighting buttons without solving.
Chain::Outcome Chain::pressBlue(int number) {
    bool expected = blueButtonsCurrent_.empty();
    if (!expected) {
        // The button after the last one lit, in the solution's cycle; nothing follows its last digit.
        const size_t at = blueButtonsSolved.substr(0, blueButtonsSolved.size() - 1).find(blueButtonsCurrent_.back());
        expected = at != std::string_view::npos && blueButtonsSolved[at + 1] - '0' == number;
    }
    if (!expected) {
        // A wrong button costs only the blue run, not the chain, and does not count as the start
        // of a new run.
        blueButtonsCurrent_.clear();
        return {Kind::BlueCleared};
    }
    blueButtonsCurrent_ += static_cast<char>('0' + number);
    if (blueButtonsCurrent_.size() > blueButtonsSolved.size() - 1 && blueButtonsCurrent_ == blueButtonsSolved) {
        // The reset comes before the return, so when the caller sees Solved the chain is back at
        // stage 0; the number still names the last button.
        reset();
        return {Kind::Solved, Panel::None, number};
    }
    return {Kind::BlueLit, Panel::None, number};
}

}  // namespace bl
