// The warm-up copy of the real Hard Code bar that start-up makes: it loads without a word in the log, and
// none of its code runs, so it changes nothing of the saved game before it goes.
#include <algorithm>

#include "MainScriptFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Selectable.h"
#include "game/core/RoomLogicKey.h"
#include "game/puzzles/BSafePuzzleLogic.h"

namespace bl {
namespace {

class WarmUpBarTest : public MainScriptFixture {
protected:
    WarmUpBarTest() {
        runner.reset();  // one engine at a time
        runner = std::make_unique<HeadlessRunner>(HeadlessSettings{}, EngineOptions{BL_ASSETS_DIR});
    }
};

TEST_F(WarmUpBarTest, TheRealBarWarmsUpSilentlyAndChangesNothing) {
    // What the bar's own entry would change, were it to run: it clears the bottles and shuffles the safe.
    GameModelData saved;
    saved.roomTriggers.set(RoomLogicKey::BOTTLE_PUZZLE_SOLVED, true);
    store->records[GameModel::SAVE_KEY] = saved.toJson();
    LogCapture log;
    startUp();
    Node* bar = scene().find("HardCodeBarRoom");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isDormant());
    runner->runFor(0.2);
    EXPECT_FALSE(log.contains("Asset")) << "the asset store had something to say";
    EXPECT_FALSE(log.contains("HardCodeBar"));
    EXPECT_TRUE(model().GetRoomTrigger(RoomLogicKey::BOTTLE_PUZZLE_SOLVED));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "save"), 0) << "the warm-up saved something";
    const Node* cube = bar->findDescendant("i_C__SafeCodeCube1");
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->getComponent<BSafePuzzlePart>()->CurrentRotationX, 0) << "the safe was shuffled";
    bool selectable = false;
    bar->forEachInTree([&](Node& node) { selectable = selectable || node.getComponent<Selectable>() != nullptr; });
    EXPECT_FALSE(selectable) << "the warm-up copy registered its objects";
    runner->runFor(0.3);
    EXPECT_EQ(scene().find("HardCodeBarRoom"), nullptr);
}

}  // namespace
}  // namespace bl
