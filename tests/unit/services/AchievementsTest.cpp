// Room triggers set to true report their achievement; the arcade best score goes to the leaderboard.
#include "ServiceTestSupport.h"

#include "game/core/GameModel.h"
#include "game/services/GameServiceIds.h"

namespace bl::testing {
namespace {

// Each test starts from a model with default values; the tests then change the model or call the
// service and read what the recording game service received.
class AchievementsTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The model is one object for the whole process, so triggers and scores of an earlier test
        // would otherwise leak in. The store is detached before the defaults are set.
        GameModel::Instance().setStore(nullptr);
        GameModel::Instance().InitByDefault();
    }
};

TEST_F(AchievementsTest, TheTableHolds27TriggersInItsOrder) {
    const auto& table = service->achieveDependency();
    // Fatal on purpose: front() and back() below are undefined on an empty table.
    ASSERT_EQ(table.size(), 27u);
    EXPECT_EQ(table.front(),
              std::make_pair(std::string("TimeEnginePart1Insert"), GameServiceIds::TimeEnginePart1InsertAch));
    EXPECT_EQ(table.back(), std::make_pair(std::string("LTP_Enable"), GameServiceIds::LTPEnableAch));
    EXPECT_EQ(GameServiceIds::LTPEnableAch, std::string(BL_ACHIEVEMENT_ID_PREFIX) + "LTPEnableAch");
}

TEST_F(AchievementsTest, OnlyTriggersOfTheTableSendAnUnlock) {
    GameModel& model = GameModel::Instance();
    // This trigger is not in the table, so setting it true sends nothing.
    model.SetRoomTrigger("FirstStartGame", true);
    EXPECT_TRUE(game->unlocks.empty());
    model.SetRoomTrigger("Room412PuzzleSolved", true);
    EXPECT_EQ(game->unlocks, std::vector<std::string>{GameServiceIds::Room412PuzzleSolvedAch});
    // Going back to false sends no request: true, false, true makes two unlocks, not three.
    model.SetRoomTrigger("Room412PuzzleSolved", false);
    model.SetRoomTrigger("Room412PuzzleSolved", true);
    EXPECT_EQ(game->unlocks.size(), 2u) << "setting it again repeats the request";
}

TEST_F(AchievementsTest, OnlyANewOrEqualBestScoreIsSubmitted) {
    GameModel& model = GameModel::Instance();
    model.SetPolybiusScore(180);
    model.SetPolybiusScore(120);
    // Of 180, 120 and 180 the lower 120 is dropped, while the equal 180 is sent again, which
    // leaves two entries.
    model.SetPolybiusScore(180);
    using Score = std::pair<std::string, long long>;
    EXPECT_EQ(game->scores, (std::vector<Score>{{GameServiceIds::PolybiusLeaderBord, 180},
                                                {GameServiceIds::PolybiusLeaderBord, 180}}));
}

TEST_F(AchievementsTest, TheScreensAreTheServicesOwn) {
    service->OpenAchieveBoard();
    service->OpenLeaderBoard();
    EXPECT_EQ(game->achievementScreens, 1);
    EXPECT_EQ(game->leaderboards, std::vector<std::string>{GameServiceIds::PolybiusLeaderBord});
}

}  // namespace
}  // namespace bl::testing
