// The tables room scripts are written in: taps decided by the first key the name contains, animation
// completions that pop the state, and visibility rules over triggers.
#include "RoomViewFixture.h"

#include "game/rooms/CompletionTable.h"
#include "game/rooms/TapTable.h"
#include "game/rooms/VisibilityRules.h"

namespace bl {
namespace {

// Runs the tables room scripts use and checks which rows act. Tap and completion handlers write
// into a plain Recorder, so its strings give both the rows that ran and their order. Completion
// rows also work on the shared GameState stack, which is measured before and after. Visibility
// rules need a real room, since they change its nodes from the room's logic variables and held
// items.
struct Recorder {
    std::vector<std::string> heard;
};

TEST(RoomTablesTest, TheFirstKeyTheNameContainsDecidesAndASearchOnRowLetsLaterKeysRun) {
    // Row order matters: i_ is contained in each of the item names below, so it has to come last
    // or it would take their taps.
    const TapTable<Recorder> taps{
        {"Chair", [](Recorder& r, const RoomTap& tap) { r.heard.push_back("chair:" + std::string(tap.key)); }},
        {"GoldCup", [](Recorder& r, const RoomTap&) { r.heard.push_back("cup"); }, TapRow::SearchOn},
        {"i_B__", [](Recorder& r, const RoomTap& tap) { r.heard.push_back("back wall:" + tap.name); }},
        {"i_", [](Recorder& r, const RoomTap&) { r.heard.push_back("any item"); }},
    };
    struct Case {
        const char* name;
        std::vector<std::string> heard;
        bool matched;
    };
    // i_B__GoldCup matches GoldCup, goes on because of SearchOn, then matches i_B__ and stops
    // before i_. p_F__Place contains no key, so run returns false.
    for (const Case& c :
         {Case{"i_C__Chair", {"chair:Chair"}, true}, Case{"i_B__GoldCup", {"cup", "back wall:i_B__GoldCup"}, true},
          Case{"i_F__Lamp", {"any item"}, true}, Case{"p_F__Place", {}, false}}) {
        Recorder r;
        const std::string name = c.name;
        EXPECT_EQ(taps.run(r, nullptr, name), c.matched) << c.name;
        EXPECT_EQ(r.heard, c.heard) << c.name;
    }
}

class CompletionTableTest : public RoomViewFixture {};

TEST_F(CompletionTableTest, AMatchedRowPopsTheStateUnlessItKeepsItAndUnmatchedNamesPopNothing) {
    const CompletionTable<Recorder> completions{
        {"OpenLattice", [](Recorder& r, const AnimationEnd& end) { r.heard.push_back(end.name); }},
        {"PressRedButton", [](Recorder& r, const AnimationEnd&) { r.heard.push_back("pressed"); },
         CompletionRow::KeepState},
    };
    Recorder r;
    // Pushes the entry a finished animation is expected to pop; the size taken next includes it.
    GameState::SetCurrentState(GameStates::Animation);
    const size_t pushed = stackSize();
    // The name is longer than the key PressRedButton and still matches; KeepState then leaves the
    // stack alone.
    EXPECT_TRUE(completions.run(r, "PressRedButtonLong"));
    EXPECT_EQ(stackSize(), pushed);
    EXPECT_FALSE(completions.run(r, "SomethingElse"));
    EXPECT_EQ(stackSize(), pushed);
    EXPECT_TRUE(completions.run(r, "OpenLattice"));
    EXPECT_EQ(stackSize(), pushed - 1);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"pressed", "OpenLattice"}));
}

class VisibilityRulesTest : public RoomViewFixture {
protected:
    void SetUp() override { enterAtOnce(); }
};

TEST_F(VisibilityRulesTest, EachRowShowsItsObjectsExactlyWhenItsConditionHolds) {
    const VisibilityRules rules{
        {"i_C__Table", isSet("WorkshopRedButtonBoxOpen")},
        {{"i_C__Box", "i_C__GateButtonDItem"}, !isSet("WorkshopRedButtonBoxOpen") && !isHeld("Screwdrive")},
        {"i_F__Screwdrive", never() || always()},
        {"i_C__Nothing", always()},  // a name the room lacks changes nothing
    };
    TestRoomLogic& room = *script();
    rules.apply(room);
    EXPECT_FALSE(object("i_C__Table")->activeSelf());
    EXPECT_TRUE(object("i_C__Box")->activeSelf());
    EXPECT_TRUE(object("i_C__GateButtonDItem")->activeSelf());
    EXPECT_TRUE(object("i_F__Screwdrive")->activeSelf());

    // Applying the same rules again must turn the table on and the box off, so a rule that could
    // only show or only hide would fail.
    room.setLogicVar("WorkshopRedButtonBoxOpen", true);
    rules.apply(room);
    EXPECT_TRUE(object("i_C__Table")->activeSelf());
    EXPECT_FALSE(object("i_C__Box")->activeSelf());
    // Reads Enable instead of the active state: a rule's result is also kept in the object's
    // properties.
    EXPECT_FALSE(object("i_C__GateButtonDItem")->getComponent<RoomProperties>()->Enable);
}

}  // namespace
}  // namespace bl
