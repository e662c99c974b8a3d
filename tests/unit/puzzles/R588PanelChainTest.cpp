// Room 588's chain of panels: what each press opens, what starts it all again, and that a control whose
// panel is not the open one does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/puzzles/R588PanelChain.h"

namespace bl {
namespace {

using Chain = R588PanelChain;
using C = Chain::Control;
using Kind = Chain::Outcome::Kind;

// Drives the chain of panels as plain logic, without an engine or scene, by feeding it lists of
// presses. The lists grow out of each other: each named path extends an earlier one, so a test can
// jump to a stage and add the press it cares about. play() sends a list to one chain and hands
// back the last outcome, which is checked together with the step reached. The parameterised cases
// cover right and wrong ways through the panels; the single tests cover ignored controls, the blue
// row and resets.
struct Press {
    C control;
    char symbol;
};

std::vector<Press> entry(C control, const std::string& symbols) {
    std::vector<Press> presses;
    for (char s : symbols) presses.push_back({control, s});
    return presses;
}

// The left list is taken by value, so extending it leaves the shared path constants unchanged.
std::vector<Press> operator+(std::vector<Press> a, const std::vector<Press>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Constants in one source file are initialised from top to bottom, so each path must stay below
// the paths it is built from. The red button has no symbol to choose, so a space fills the field.
const std::vector<Press> red{{C::RedButton, ' '}};
const std::vector<Press> throughSliders = red + std::vector<Press>{{C::KnifeSwitch, 'L'}, {C::Slider, 'L'}};
// The right knife switch leads straight to the number buttons, at the same step 3 that the left
// one reaches by way of the sliders.
const std::vector<Press> toNumbers = red + std::vector<Press>{{C::KnifeSwitch, 'R'}};
const std::vector<Press> toToggles = toNumbers + entry(C::NumberButton, "321223");
const std::vector<Press> toColours = toToggles + std::vector<Press>{{C::ToggleSwitch, '4'}};
const std::vector<Press> toYellow = toColours + entry(C::ColorfulButton, "GRBGYB");
const std::vector<Press> toBlue = toYellow + entry(C::YellowButton, "362514");

// Outcomes before the last are dropped, so a wrong press early in a list shows up just through
// what it does to the end.
Chain::Outcome play(Chain& chain, const std::vector<Press>& presses) {
    Chain::Outcome last;
    for (const Press& p : presses) last = chain.press(p.control, p.symbol);
    return last;
}

struct ChainCase {
    const char* what;
    std::vector<Press> presses;
    Kind last;
    int step;
};

class ChainPaths : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainPaths, EndAtTheirStage) {
    Chain chain;
    const Chain::Outcome outcome = play(chain, GetParam().presses);
    EXPECT_EQ(outcome.kind, GetParam().last) << GetParam().what;
    EXPECT_EQ(chain.currentStep(), GetParam().step) << GetParam().what;
}

// A panel with six entries decides on the sixth: 32122 is merely entered, 321223 opens the next
// panel and 321221 resets. Solved and Reset both leave the chain at step 0, so the kind is what
// tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Room588, ChainPaths,
    ::testing::Values(
        ChainCase{"the red button opens the knife switches", red, Kind::Opened, 1},
        ChainCase{"the left knife switch opens the sliders", red + std::vector<Press>{{C::KnifeSwitch, 'L'}},
                  Kind::Opened, 2},
        ChainCase{"the left slider opens the number buttons", throughSliders, Kind::Opened, 3},
        ChainCase{"the right slider is wrong", red + std::vector<Press>{{C::KnifeSwitch, 'L'}, {C::Slider, 'R'}},
                  Kind::Reset, 0},
        ChainCase{"the right knife switch skips the sliders", toNumbers, Kind::Opened, 3},
        ChainCase{"five numbers never decide", toNumbers + entry(C::NumberButton, "32122"), Kind::Entered, 3},
        ChainCase{"a wrong sixth number resets", toNumbers + entry(C::NumberButton, "321221"), Kind::Reset, 0},
        ChainCase{"the right numbers open the toggle switches", toToggles, Kind::Opened, 4},
        ChainCase{"a toggle switch other than 4 resets", toToggles + std::vector<Press>{{C::ToggleSwitch, '3'}},
                  Kind::Reset, 0},
        ChainCase{"toggle switch 4 opens the coloured buttons", toColours, Kind::Opened, 5},
        ChainCase{"a wrong sixth colour resets", toColours + entry(C::ColorfulButton, "GRBGYG"), Kind::Reset, 0},
        ChainCase{"the right colours open the yellow buttons", toYellow, Kind::Opened, 6},
        ChainCase{"a wrong sixth yellow button resets", toYellow + entry(C::YellowButton, "362515"), Kind::Reset, 0},
        ChainCase{"the right yellow buttons open the blue buttons", toBlue, Kind::Opened, 7},
        ChainCase{"the red button again while a panel is open resets", toColours + red, Kind::Reset, 0},
        ChainCase{"the full blue run solves, without the sliders", toBlue + entry(C::BlueButton, "918273645"),
                  Kind::Solved, 0},
        ChainCase{"the full blue run solves after the sliders too",
                  throughSliders + entry(C::NumberButton, "321223") + std::vector<Press>{{C::ToggleSwitch, '4'}} +
                      entry(C::ColorfulButton, "GRBGYB") + entry(C::YellowButton, "362514") +
                      entry(C::BlueButton, "918273645"),
                  Kind::Solved, 0}));

// Every control of a panel that is not open yet, tapped at the start: nothing opens, nothing is entered.
TEST(R588PanelChain, ClosedPanelsIgnoreTheirControlsAtTheStart) {
    const std::vector<Press> closed{{C::KnifeSwitch, 'L'},  {C::KnifeSwitch, 'R'},    {C::Slider, 'L'},
                                    {C::Slider, 'R'},       {C::NumberButton, '3'},   {C::ToggleSwitch, '4'},
                                    {C::ToggleSwitch, '1'}, {C::ColorfulButton, 'G'}, {C::YellowButton, '3'},
                                    {C::BlueButton, '9'}};
    // Each control gets a new chain, so one that wrongly opened something could not hide behind
    // the next.
    for (const Press& p : closed) {
        Chain chain;
        EXPECT_EQ(chain.press(p.control, p.symbol).kind, Kind::Ignored) << static_cast<int>(p.control);
        EXPECT_EQ(chain.currentStep(), 0);
        // The chain still starts normally afterwards.
        EXPECT_EQ(chain.press(C::RedButton, ' ').kind, Kind::Opened);
    }
}

TEST(R588PanelChain, APanelAlreadyPassedIgnoresItsControls) {
    Chain chain;
    // The path ends at step 4 with the toggle switches open. Controls of passed panels are ignored
    // there, unlike the red button, which resets the chain while a panel is open.
    play(chain, toToggles);
    EXPECT_EQ(chain.press(C::KnifeSwitch, 'L').kind, Kind::Ignored);
    EXPECT_EQ(chain.press(C::NumberButton, '3').kind, Kind::Ignored);
    EXPECT_EQ(chain.currentStep(), 4);
}

TEST(R588PanelChain, ABlueRunStartedElsewhereFollowsTheCycleAndIsClearedAfterItsFive) {
    Chain chain;
    play(chain, toBlue);
    // The solving order 9 1 8 2 7 3 6 4 5 may be joined at any of its numbers that this run shows,
    // here at 2. All six presses light up, since each follows its neighbour in that order.
    for (char n : std::string("273645")) {
        const Chain::Outcome lit = chain.press(C::BlueButton, n);
        EXPECT_EQ(lit.kind, Kind::BlueLit) << n;
        EXPECT_EQ(lit.blueNumber, n - '0');
    }
    EXPECT_EQ(chain.blueEntry(), "273645");
    // The row has reached 5, the end of the order, without being the full nine. The next press
    // clears it and is not kept, even though 9 is the right number to start with.
    EXPECT_EQ(chain.press(C::BlueButton, '9').kind, Kind::BlueCleared);
    EXPECT_EQ(chain.blueEntry(), "");
    EXPECT_EQ(chain.currentStep(), 7) << "the blue panel stays open";
}

TEST(R588PanelChain, ABlueButtonOutOfOrderClearsTheRow) {
    Chain chain;
    play(chain, toBlue);
    chain.press(C::BlueButton, '9');
    chain.press(C::BlueButton, '1');
    // After 9 and 1 the order asks for 8, so 2 clears the row. The 2 does not begin a new row
    // either, as the empty entry shows.
    EXPECT_EQ(chain.press(C::BlueButton, '2').kind, Kind::BlueCleared);
    EXPECT_EQ(chain.blueEntry(), "");
    // Started again from the right place, it still solves.
    EXPECT_EQ(play(chain, entry(C::BlueButton, "918273645")).kind, Kind::Solved);
}

TEST(R588PanelChain, AResetForgetsEveryEntryAndTheRedPresses) {
    Chain chain;
    play(chain, toNumbers + entry(C::NumberButton, "321"));
    EXPECT_EQ(chain.redButtonPressCount(), 1);
    // The number panel is open, so this red press resets the chain instead of opening anything. It
    // is not counted itself: the count falls from 1 to 0.
    chain.press(C::RedButton, ' ');
    EXPECT_EQ(chain.currentStep(), 0);
    EXPECT_EQ(chain.redButtonPressCount(), 0);
    // The three numbers before the reset do not count: the next six decide alone.
    EXPECT_EQ(play(chain, toNumbers + entry(C::NumberButton, "321223")).kind, Kind::Opened);
    // Had the old 321 been kept, the third new number would have completed 321321 and reset the
    // chain, never reaching step 4.
    EXPECT_EQ(chain.currentStep(), 4);
}

}  // namespace
}  // namespace bl
