// The lift keypad: digits fill the code, enter compares it with the three rooms' codes, room buttons
// select their rooms, and the route lamps show the destination.
#include <string>
#include <vector>

#include "PorchPuzzleFixture.h"
#include "game/puzzles/PLiftControllerKey.h"
#include "game/puzzles/PLiftControllerLogic.h"
#include "game/puzzles/PuzzleLamp.h"
#include "game/rooms/RoomProperties.h"

namespace bl {
namespace {

// Types codes on a keypad built by hand and checks which room is selected, which door is unlocked,
// and what the stars, keys and route lamps show. Digits collect into a code of at most four, with
// one star lit for each. Enter uses the code up: a room's code selects that room, sets its door
// trigger and swaps its dark button for the lit one, while a wrong code leaves no room selected. A
// lit room button can also select its room through SelectRoom, and a null node there clears the
// selection.
class LiftKeypadTest : public PorchPuzzleFixture {
protected:
    LiftKeypadTest() {
        Node* panel = scene().createNode("Keypad");
        keypad = panel->addComponent<PLiftControllerLogic>();
        for (int digit = 0; digit <= 9; ++digit) keys[digit] = key("Key" + std::to_string(digit), digit, panel);
        enter = key("KeyEnter", PLiftControllerKey::ENTER_KEY, panel);
        // The digits go in first, so a key's index in NumberKeys is its digit, and enter follows
        // at index 10.
        for (int digit = 0; digit <= 9; ++digit) keypad->NumberKeys.push_back(keys[digit]);
        keypad->NumberKeys.push_back(enter);
        for (int i = 0; i < 4; ++i) keypad->KodeStars.push_back(lamp("Star" + std::to_string(i), panel));
        for (int i = 0; i < 9; ++i) keypad->WayLevelLamps.push_back(lamp("Route" + std::to_string(i), panel));
        // The number becomes the KeyNumber of the room's lit button. For Room412Keys it is 765, so
        // it cannot be worked out from the list's name.
        for (auto [room, list] : {std::pair{765, &keypad->Room412Keys}, std::pair{588, &keypad->Room588Keys},
                                  std::pair{637, &keypad->Room637Keys}}) {
            Node* dark = key("Ctrl" + std::to_string(room) + "Off", PLiftControllerKey::ENTER_KEY, panel);
            Node* lit = key("Ctrl" + std::to_string(room) + "On", room, panel);
            dark->addComponent<RoomProperties>();
            lit->addComponent<RoomProperties>()->Enable = false;
            // A room starts with its dark button showing and its lit one hidden and disabled. The
            // lists hold the dark button at index 0 and the lit one at index 1, and the tests pick
            // them by these indices.
            lit->setActive(false);
            list->push_back(dark);
            list->push_back(lit);
        }
        // Comes last, when the keys, stars, lamps and room buttons are all in their lists.
        keypad->ResetController();
    }

    Node* key(const std::string& name, int number, Node* parent) {
        Node* node = lamp(name, parent);
        node->addComponent<PLiftControllerKey>()->KeyNumber = number;
        return node;
    }
    Node* lamp(const std::string& name, Node* parent) {
        Node* node = shapeNode(name, parent);
        node->addComponent<PuzzleLamp>();
        return node;
    }

    // Presses the keys of text: digits, and 'E' for enter; the result of the last press.
    bool type(const std::string& text) {
        bool result = false;
        // The text may hold only digits and 'E', since any other character would index outside
        // keys. "5183E" presses keys 5, 1, 8 and 3 and then enter.
        for (char c : text) result = keypad->KeyPress(c == 'E' ? enter : keys[c - '0']);
        return result;
    }
    int litStars() const {
        int lit = 0;
        // IsLit counts as 0 or 1, so the sum is the number of lit stars.
        for (const Handle<Node>& star : keypad->KodeStars) lit += PuzzleLamp::IsLit(star.get());
        return lit;
    }
    std::vector<bool> routeLamps() const {
        std::vector<bool> lit;
        for (const Handle<Node>& lamp : keypad->WayLevelLamps) lit.push_back(PuzzleLamp::IsLit(lamp.get()));
        return lit;
    }

    PLiftControllerLogic* keypad = nullptr;
    Node* keys[10] = {};
    Node* enter = nullptr;
};

struct CodeCase {
    const char* typed;
    // The answer to the final key only: "5183E1" opens the room on enter but expects false,
    // because it ends with a digit.
    bool lastPressOpened;
    const char* selectedRoom;
    const char* unlockedTrigger;  // "" when none
    // The digits still waiting for enter when typing stops; their number is also the number of
    // stars expected to be lit.
    const char* codeLeft;
};

TEST_F(LiftKeypadTest, EnterComparesTheCodeWithTheThreeRooms) {
    const CodeCase cases[] = {
        {"5183E", true, "Room412Room", "PorchToRoom412DoorUnlock", ""},
        {"7381E", true, "Room588Room", "PorchToRoom588DoorUnlock", ""},
        {"4728E", true, "Room637Room", "PorchToRoom637DoorUnlock", ""},
        {"1234E", false, "", "", ""},
        {"E", false, "", "", ""},
        {"518E", false, "", "", ""},
        {"51834", false, "", "", "5183"},  // a fifth digit is ignored
        {"51834E", true, "Room412Room", "PorchToRoom412DoorUnlock", ""},
        {"5183E1", false, "Room412Room", "PorchToRoom412DoorUnlock", "1"},  // a new entry; the room stays
        {"7381E1234E", false, "", "PorchToRoom588DoorUnlock", ""},          // a wrong code deselects
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // The keypad and the model are shared by the cases, so triggers and selection are cleared
        // before each one. The entry must be gone too: the 1 left by "5183E1" would otherwise
        // spoil the 7381 that follows.
        model().ResetGameProgress();
        keypad->SelectRoom(nullptr);
        EXPECT_EQ(type(c.typed), c.lastPressOpened);
        EXPECT_EQ(keypad->SelectedRoom(), c.selectedRoom);
        EXPECT_EQ(keypad->EnteredCode(), c.codeLeft);
        for (const char* trigger : {"PorchToRoom412DoorUnlock", "PorchToRoom588DoorUnlock", "PorchToRoom637DoorUnlock"})
            EXPECT_EQ(model().GetRoomTrigger(trigger), std::string(trigger) == c.unlockedTrigger) << trigger;
        EXPECT_EQ(litStars(), static_cast<int>(std::string(c.codeLeft).size()));
    }
}

TEST_F(LiftKeypadTest, DigitsLightTheirKeysAndTheStarsUntilEnter) {
    type("51");
    EXPECT_TRUE(PuzzleLamp::IsLit(keys[5]));
    EXPECT_TRUE(PuzzleLamp::IsLit(keys[1]));
    EXPECT_FALSE(PuzzleLamp::IsLit(keys[8]));
    EXPECT_EQ(litStars(), 2);
    // Completes 5183, so enter accepts the code; the keys and stars go dark after a right code
    // too.
    type("83E");
    EXPECT_FALSE(PuzzleLamp::IsLit(keys[5]));
    EXPECT_EQ(litStars(), 0);
}

TEST_F(LiftKeypadTest, ARightCodeLightsItsRoomButton) {
    type("5183E");
    Node* dark = keypad->Room412Keys[0].get();
    Node* lit = keypad->Room412Keys[1].get();
    EXPECT_FALSE(dark->activeSelf());
    EXPECT_FALSE(dark->getComponent<RoomProperties>()->Enable);
    EXPECT_TRUE(lit->activeSelf());
    EXPECT_TRUE(lit->getComponent<RoomProperties>()->Enable);
    // The button of another room stays as it was: only the room whose code was typed changes.
    EXPECT_TRUE(keypad->Room588Keys[0]->activeSelf());
}

TEST_F(LiftKeypadTest, ADarkRoomButtonSelectsNothing) {
    // Dark buttons are refused without their code having been typed, and pressing them must not
    // unlock a door either.
    for (auto* buttons : {&keypad->Room412Keys, &keypad->Room588Keys, &keypad->Room637Keys}) {
        EXPECT_FALSE(keypad->SelectRoom((*buttons)[0].get()));
        EXPECT_EQ(keypad->SelectedRoom(), "");
    }
    for (const char* trigger : {"PorchToRoom412DoorUnlock", "PorchToRoom588DoorUnlock", "PorchToRoom637DoorUnlock"})
        EXPECT_FALSE(model().GetRoomTrigger(trigger)) << trigger;
}

TEST_F(LiftKeypadTest, ALitRoomButtonSelectsItsRoomAndTheRouteLampsShowIt) {
    EXPECT_TRUE(keypad->SelectRoom(keypad->Room588Keys[1].get()));
    EXPECT_EQ(keypad->SelectedRoom(), "Room588Room");
    // One entry per lamp in WayLevelLamps order: this destination lights lamps 0, 2, 4 and 7,
    // while no selection lights the first three.
    EXPECT_EQ(routeLamps(), (std::vector<bool>{true, false, true, false, true, false, false, true, false}));
    keypad->SelectRoom(nullptr);
    EXPECT_EQ(keypad->SelectedRoom(), "");
    EXPECT_EQ(routeLamps(), (std::vector<bool>{true, true, true, false, false, false, false, false, false}));
}

TEST_F(LiftKeypadTest, KeysSoundAsTheyAnswer) {
    // The call hands over the sounds played since the previous call, so this one throws away what
    // the setup may have played.
    soundsPlayed();
    type("1");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"DeviceClick"});
    // Enter with a single digit typed counts as a wrong code and beeps.
    type("E");
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"ErrorBeep"});
    type("4728E");
    // Only the last sound is compared, because the four digits click before it.
    EXPECT_EQ(soundsPlayed().back(), "LiftHere");
}

TEST_F(LiftKeypadTest, AnObjectThatIsNoKeyIsIgnored) {
    Node* stranger = shapeNode("Stranger");
    EXPECT_FALSE(keypad->KeyPress(stranger));
    EXPECT_FALSE(keypad->KeyPress(nullptr));
    EXPECT_EQ(keypad->EnteredCode(), "");
    // An object without a key part, or null, makes no sound either, not even the error beep.
    EXPECT_TRUE(soundsPlayed().empty());
}

}  // namespace
}  // namespace bl
