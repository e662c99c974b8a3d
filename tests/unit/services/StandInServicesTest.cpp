// The game's own stand-ins: the consent form asks until it is answered once, and the local game service
// keeps unlocks and scores in a record of its own that outlives the process.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "game/services/HouseConsent.h"
#include "game/services/LocalGameService.h"
#include "game/services/StandInAnswers.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TemporaryFolder.h"

namespace bl::testing {
namespace {

// Runs the consent form and the local game service against a temporary save folder, which the
// headless runner also gets as its data folder. The tests build their service on that folder and
// look at what was saved through a second service or a SaveStore. The consent answer is reached
// through StandInAnswers and not through the fixture, so TearDown sets it back to Ask for the next
// test.
class StandInServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessSettings settings;
        settings.dataFolder = saves.path();
        runner = std::make_unique<HeadlessRunner>(settings);
    }
    void TearDown() override { StandInAnswers::consent() = StandInAnswers::Consent::Ask; }

    // Members are destroyed in reverse order, so the runner goes before the folder its settings
    // name.
    TemporaryFolder saves{"standins"};
    LogCapture log;
    std::unique_ptr<HeadlessRunner> runner;
};

TEST_F(StandInServicesTest, TheConsentFormIsRequiredUntilAnsweredOnce) {
    auto consent = std::make_shared<HouseConsent>(saves.path());
    EXPECT_TRUE(consent->isRequired());
    // Without the cards on screen the form cannot be shown: reported, nothing saved.
    AdResult dismissed = std::nullopt;
    // The callback writes to a local and is checked on the next line, so the error has to arrive
    // before this call returns.
    consent->LoadAndShowConsentFormIfRequired([&](AdResult error) { dismissed = error; });
    ASSERT_TRUE(dismissed.has_value());
    EXPECT_TRUE(consent->isRequired());
    EXPECT_FALSE(SaveStore(saves.path()).hasKey(HouseConsent::RECORD_KEY));
}

TEST_F(StandInServicesTest, AScoreBoardKeepsTheBestScoresWithTheirDatesAcrossLaunches) {
    {
        LocalGameService service(saves.path());
        // The second 300 adds no entry, which leaves 300, 180, 120 and 90. The service is
        // destroyed at the end of the block, so the next one has to find them in the saved record.
        for (long long score : {120, 300, 180, 300, 90}) service.SubmitScore("board", score);
        service.UnlockAchievement("local.achievement.PorchLiftIsFixedAch");
        // Unlocking twice must log once: the count of 1 below would be 2 if the repeat were
        // treated as new.
        service.UnlockAchievement("local.achievement.PorchLiftIsFixedAch");
    }
    LocalGameService again(saves.path());
    const auto scores = again.scores("board");
    ASSERT_EQ(scores.size(), 4u) << "an equal score is already on the board";
    EXPECT_EQ(scores[0].score, 300);
    EXPECT_EQ(scores[3].score, 90);
    EXPECT_EQ(scores[0].date, "2026-01-15 12:00");
    EXPECT_EQ(again.unlockedOn("local.achievement.PorchLiftIsFixedAch"), "2026-01-15 12:00");
    EXPECT_FALSE(again.unlockedOn("local.achievement.LTPEnableAch"));
    EXPECT_EQ(log.count("Achievement unlocked: local.achievement.PorchLiftIsFixedAch"), 1);
    EXPECT_TRUE(SaveStore(saves.path()).hasKey(LocalGameService::RECORD_KEY));
    EXPECT_FALSE(SaveStore(saves.path()).hasKey("gamemodeldata")) << "a record of its own";
}

TEST_F(StandInServicesTest, ABoardHoldsTenScores) {
    LocalGameService service(saves.path());
    // Submits 10 to 150 in rising order, so each score from 110 on has to push out the lowest. The
    // ten that stay are 150 down to 60.
    for (long long score = 1; score <= 15; ++score) service.SubmitScore("board", score * 10);
    const auto scores = service.scores("board");
    ASSERT_EQ(scores.size(), LocalGameService::BOARD_SIZE);
    EXPECT_EQ(scores.front().score, 150);
    EXPECT_EQ(scores.back().score, 60);
}

TEST_F(StandInServicesTest, ARecordOfTheWrongShapeLosesNothingElse) {
    // Two faults in one record: a number where the achievements belong, and a score that is text.
    // Only the faulty parts are dropped, so the entry with 40 is still read and the achievements
    // count as not unlocked.
    ASSERT_TRUE(SaveStore(saves.path())
                    .save(LocalGameService::RECORD_KEY,
                          R"({"achievements": 5, "leaderboards": {"board": [{"score": "x"}, {"score": 40}]}})")
                    .ok());
    LocalGameService service(saves.path());
    ASSERT_EQ(service.scores("board").size(), 1u);
    EXPECT_EQ(service.scores("board")[0].score, 40);
    EXPECT_FALSE(service.unlockedOn("anything"));
}

}  // namespace
}  // namespace bl::testing
