// The menu layer's stack of panels: opening and closing the layer, covering and uncovering panels, and
// what happens to a push that arrives while the shade fades or the layer is still closing.
#include <vector>

#include "InterfaceFixture.h"

namespace bl {
namespace {

class PanelStack : public InterfaceFixture {
protected:
    // Adding the comparison counts 1 for each matching entry. However many panels are stacked, an
    // open layer should give 1.
    size_t menuStates() {
        size_t count = 0;
        for (GameStates s : GameState::stack()) count += s == GameStates::MenuState;
        return count;
    }
};

// The state and the Content node change within the call, while the panel itself follows 0.2 s
// later: still hidden after 0.1 s, visible after 0.1 + 0.1.
TEST_F(PanelStack, TheFirstPanelOpensTheLayerAndAppearsAfterTheBackground) {
    menu->ShowMainMenu();
    EXPECT_EQ(GameState::CurrentState(), GameStates::MenuState);
    EXPECT_TRUE(shown("Content"));
    EXPECT_FALSE(shown("MineMenuPanel")) << "the panel waits for the background to open";
    wait(0.1);
    EXPECT_FALSE(shown("MineMenuPanel"));
    wait(0.1);
    EXPECT_TRUE(shown("MineMenuPanel"));
    EXPECT_EQ(top(), "MineMenuPanel");
}

// Hiding takes effect in two steps. The panel and menuIsActive change at once; the state entry and
// the Content node stay until the 0.2 s close has run, which the 0.25 s wait covers.
TEST_F(PanelStack, ClosingTheLastPanelReturnsToTheRoomStateAFifthOfASecondLater) {
    menu->ShowMainMenu();
    wait(0.5);
    menu->HideComponent();
    EXPECT_FALSE(shown("MineMenuPanel"));
    EXPECT_FALSE(menu->menuIsActive);
    EXPECT_EQ(GameState::CurrentState(), GameStates::MenuState) << "still closing";
    EXPECT_TRUE(shown("Content"));
    wait(0.25);
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
    EXPECT_EQ(GameState::stack().size(), 1u);
    EXPECT_FALSE(shown("Content"));
}

// The covered panel stays in the stack, only hidden, so closing the upper one can show it again.
// The second push comes after the 0.5 s wait, when the fade is over, and so takes effect within
// the call.
TEST_F(PanelStack, APanelOnTopCoversTheOneBelowUntilItCloses) {
    menu->ShowMainMenu();
    wait(0.5);
    menu->ShowComponent(panel("LanguagePanel"));
    EXPECT_TRUE(shown("LanguagePanel"));
    EXPECT_FALSE(shown("MineMenuPanel"));
    EXPECT_EQ(menuStates(), 1u) << "one entry for the whole layer";
    menu->HideComponent();
    EXPECT_TRUE(shown("MineMenuPanel"));
    EXPECT_FALSE(shown("LanguagePanel"));
    EXPECT_EQ(top(), "MineMenuPanel");
    EXPECT_TRUE(menu->menuIsActive);
}

TEST_F(PanelStack, PushingThePanelAlreadyOnTopAndPoppingAnEmptyStackChangeNothing) {
    // Nothing is open yet, so this pop must leave the RoomState entry alone; the stack size stays
    // 1.
    menu->HideComponent();
    wait(0.5);
    EXPECT_EQ(GameState::stack().size(), 1u);
    menu->ShowHints();
    wait(0.5);
    menu->ShowHints();
    wait(0.5);
    EXPECT_EQ(menu->activeMenuStack.size(), 1u);
    EXPECT_EQ(menuStates(), 1u);
}

TEST_F(PanelStack, APushWhileTheShadeFadesInWaitsForTheFade) {
    menu->ShowMainMenu();
    // 0.05 s lies inside the 0.2 s fade. The next wait brings the total to 0.35 s, enough for the
    // fade to end and the held push to be carried out.
    wait(0.05);
    menu->ShowComponent(panel("LanguagePanel"));
    EXPECT_EQ(top(), "MineMenuPanel") << "not pushed during the fade";
    wait(0.3);
    EXPECT_EQ(top(), "LanguagePanel");
    EXPECT_TRUE(shown("LanguagePanel"));
    EXPECT_FALSE(shown("MineMenuPanel"));
}

// The panel would appear 0.2 s after the open but is closed at 0.05 s. The long wait passes both
// that moment and the end of the close, so a late reveal would be caught.
TEST_F(PanelStack, APanelClosedBeforeItAppearedStaysHidden) {
    menu->ShowMainMenu();
    wait(0.05);
    menu->HideComponent();
    wait(0.5);
    EXPECT_FALSE(shown("MineMenuPanel"));
    EXPECT_EQ(GameState::CurrentState(), GameStates::RoomState);
}

// The close pops its state entry and switches the layer off 0.2 s after the last panel left; a push
// retried meanwhile runs only after that, opening the layer anew, so the close never hides it.
TEST_F(PanelStack, APushDuringAPendingCloseWaitsForTheCloseAndThenOpensTheLayerAgain) {
    // The delays sample the whole 0.2 s close, from the same moment as the hide up to 0.19 s, when
    // only about 0.01 s is left.
    for (double pushAfterClose : {0.0, 0.05, 0.15, 0.19}) {
        SCOPED_TRACE(pushAfterClose);
        menu->ShowMainMenu();
        wait(0.5);
        menu->HideComponent();
        wait(pushAfterClose);
        menu->ShowQuestion({"Quit the game?", "Yes", "No", {}, {}});
        EXPECT_EQ(top(), "none") << "the push waits";

        std::vector<GameStates> seen;
        // Notes the state current at each change, which gives the order of pop and push and not
        // just the final state. It is kept in a variable because the same dispatcher is needed to
        // remove the listener.
        const auto watch = GameEventDispatcher::fromFunction([&](GameEventData e) {
            seen.push_back(GameState::CurrentState());
            return e;
        });
        GameEvent::AddEventListener(GameEvent::ON_CHANGE_GAME_STATE, watch);
        // Covers what is left of the close, the retried push and the 0.2 s until the new panel
        // appears.
        wait(0.6);
        EXPECT_EQ((std::vector<GameStates>{GameStates::RoomState, GameStates::MenuState}), seen)
            << "the close's pop comes first, then the new open";
        EXPECT_EQ(top(), "QuestionPanel");
        EXPECT_TRUE(shown("Content"));
        EXPECT_TRUE(shown("QuestionPanel"));
        EXPECT_EQ(menuStates(), 1u);

        // Each pass has to end as it began, with the layer closed and only RoomState on the stack.
        // The watcher refers to this pass's `seen`, so it is removed before that vector goes out
        // of scope.
        menu->HideComponent();
        wait(0.5);
        ASSERT_EQ(GameState::stack().size(), 1u);
        GameEvent::RemoveEventListener(GameEvent::ON_CHANGE_GAME_STATE, watch);
    }
}

}  // namespace
}  // namespace bl
