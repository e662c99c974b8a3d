// Start-up, graphics quality, restart and the back key of the start-up behaviour.
#include <filesystem>
#include <fstream>

#include "MainScriptFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GraphicsQuality.h"
#include "game/core/RoomLogicKey.h"
#include "game/localisation/Words.h"

namespace bl {
namespace {

using States = std::vector<GameStates>;

// Reads the model in its own start step, as the inventory does.
struct ModelReader : Cloneable<ModelReader, Behaviour> {
    std::string_view typeName() const override { return "ModelReader"; }
    // Takes the number of triggers at the moment of its own start, which depends on whether the
    // record has been filled by then.
    void Start() override { triggersSeen = static_cast<int>(GameModel::Instance().GameData.roomTriggers.size()); }
    // Stays at -1 if Start never runs, which tells that case from a start that found an empty
    // record.
    int triggersSeen = -1;
};

// --- start-up

TEST_F(MainScriptFixture, AFirstStartMakesTheDefaultRecordAndOpensTheWorkshopAtItsRightHandView) {
    startUp();
    EXPECT_EQ(model().GameData.roomTriggers.size(), 87u);
    EXPECT_TRUE(model().IsFirstStart());
    EXPECT_EQ(GameState::stack(), States{GameStates::RoomState});
    // The whole log is compared, so any extra call to the controllers or the store would fail the
    // test.
    EXPECT_EQ(calls, CallLog{"ChangeRoom WorkshopRoom RIGHT"}) << "and nothing is saved";
}

TEST_F(MainScriptFixture, ASavedRecordIsLoadedButTheGameStillOpensInTheWorkshop) {
    GameModelData saved;
    saved.currentRoom = "GarageRoom";
    saved.roomTriggers.set(RoomLogicKey::LATTICE_REMOVED, true);
    // The record must be in the store before startUp, because the behaviour loads it in its first
    // frame. Its GarageRoom is expected to have no effect on the room that opens.
    store->records[GameModel::SAVE_KEY] = saved.toJson();
    startUp();
    EXPECT_TRUE(model().GetRoomTrigger(RoomLogicKey::LATTICE_REMOVED));
    EXPECT_EQ(calls, CallLog{"ChangeRoom WorkshopRoom RIGHT"});
}

TEST_F(MainScriptFixture, ItsStartRunsBeforeTheStartsThatReadTheModel) {
    // If starts simply ran in order of creation, this one would come first and find no defaults.
    // Seeing 87 triggers shows that the start-up behaviour goes ahead of it.
    ModelReader* reader = scene().createNode("Inventory")->addComponent<ModelReader>();  // created first
    startUp();
    EXPECT_EQ(reader->triggersSeen, 87);
}

TEST_F(MainScriptFixture, TheWarmUpRoomIsADormantSilentCopyLyingFlatThatGoesAfterFourTenthsOfASecond) {
    // The engine was created on this temporary folder, which is empty unless a test writes to it.
    // The room has to be there before the first frame.
    std::filesystem::create_directories(assets.file("Rooms"));
    std::ofstream(assets.file("Rooms/HardCodeBarRoom.json"))
        << R"({"name": "HardCodeBarRoom", "components": [{"type": "AudioSource", "volume": 1}]})";
    startUp();
    Node* room = scene().find("HardCodeBarRoom");
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->isDormant());
    const glm::vec3 flat = room->eulerAngles();
    // 270 degrees about x is the same turn as -90, a quarter turn that lays the room flat.
    EXPECT_NEAR(flat.x, 270.0f, 1e-3f);
    EXPECT_NEAR(flat.y, 0.0f, 1e-3f);
    EXPECT_NEAR(flat.z, 0.0f, 1e-3f);
    // The file asks for volume 1, so the 0 comes from the start-up code.
    EXPECT_EQ(room->getComponent<AudioSource>()->volume(), 0.0f);
    // The two checks, after 0.35 and 0.45 seconds, lie on either side of the 0.4 at which the room
    // is removed.
    runner->runFor(0.35);
    EXPECT_NE(scene().find("HardCodeBarRoom"), nullptr);
    runner->runFor(0.1);
    EXPECT_EQ(scene().find("HardCodeBarRoom"), nullptr);
}

TEST_F(MainScriptFixture, AMissingWarmUpRoomIsReportedAndTheStartGoesOn) {
    // The capture must exist before the first frame, since the warning is written during start-up.
    LogCapture log;
    startUp();
    EXPECT_TRUE(log.contains("Asset \"Rooms/HardCodeBarRoom\" not found"));
    EXPECT_EQ(GameState::stack(), States{GameStates::RoomState});
}

// --- graphics quality

TEST_F(MainScriptFixture, TheGraphicsSettingSetsFrameRateTextureDetailBloomCameraLayersAndSmoothEdgesAtOnce) {
    struct Case {
        bool high;
        int frameRate, mipmapLimit;
        bool bloom;
        int cullingMask;
        int edgeSamples;
    };
    // Low comes first because the default is high and an unchanged setting announces nothing. The
    // second row then shows that everything is put back.
    const Case cases[] = {{false, 30, 1, false, 309, 0}, {true, 60, 0, true, -1, 4}};
    Node* camera = addCamera();
    startUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.high ? "high" : "low");
        model().SetGraphicsState(c.high);
        EXPECT_EQ(runner->platform().targetFrameRate(), c.frameRate);
        EXPECT_EQ(Engine::current().platform().textureMipmapLimit(), c.mipmapLimit);
        EXPECT_EQ(camera->getComponent<Bloom>()->enabled(), c.bloom);
        EXPECT_EQ(camera->getComponent<Camera>()->cullingMask, c.cullingMask);
        EXPECT_EQ(Engine::current().platform().smoothEdgeSamples(), c.edgeSamples);
    }
}

TEST_F(MainScriptFixture, TheSavedGraphicsSettingIsAppliedAtStartUp) {
    GameModelData saved;
    saved.graphicsState = false;
    store->records[GameModel::SAVE_KEY] = saved.toJson();
    // The camera has to be in the scene before the first frame, because start-up applies the saved
    // setting to it.
    Node* camera = addCamera();
    startUp();
    EXPECT_EQ(runner->platform().targetFrameRate(), 30);
    EXPECT_EQ(camera->getComponent<Camera>()->cullingMask, 309);
}

TEST_F(MainScriptFixture, WithoutAMainCameraOnlyFrameRateAndTextureDetailChange) {
    // No camera is added here, so the change of quality must get past the missing camera and still
    // reach the platform settings.
    startUp();
    model().SetGraphicsState(false);
    EXPECT_EQ(runner->platform().targetFrameRate(), 30);
    EXPECT_EQ(Engine::current().platform().textureMipmapLimit(), 1);
}

TEST(GraphicsQuality, LowQualityDrawsLayersZeroTwoFourFiveAndEightOnly) {
    const int mask = GraphicsQuality::forSetting(false).cullingMask;
    // The sum is 1 + 4 + 16 + 32 + 256 = 309, the number the tests above expect on the camera.
    EXPECT_EQ(mask, (1 << 0) | (1 << 2) | (1 << 4) | (1 << 5) | (1 << 8));
}

// --- restart

class RestartTimeline : public MainScriptFixture {
protected:
    void SetUp() override {
        startUp();
        model().SetRoomTrigger(RoomLogicKey::LATTICE_REMOVED, true);
        // From here the recording controllers add " before the reset" to each call, until the
        // reset makes the model a first start again.
        model().SetIsFirstStart(false);  // the player has left the start screen
        // Drops the opening of the room and the saves made by the two setters above, so the log
        // holds only what the restart causes.
        calls.clear();
        // Time zero for every runFor in the tests of this class.
        GameEvent::DispatchEvent(GameEvent::ON_RESTART_GAME);
    }
};

TEST_F(RestartTimeline, AfterOnePointFourSecondsTheProgressIsResetTheViewClearedAndTheRecordSaved) {
    // Nothing may happen by 1.35 seconds and all five calls must be there by 1.45, which brackets
    // the step at 1.4.
    runner->runFor(1.35);
    EXPECT_TRUE(calls.empty());
    runner->runFor(0.1);
    // Only the music carries the mark, so the progress is reset between PlayMusic and
    // ClearInventory. The save comes last and therefore stores the cleared record.
    const CallLog expected{"PlayMusic MainAmbience before the reset", "ClearInventory", "ZoomToDefault",
                           "RemoveAllMessage", "save"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(model().GetRoomTrigger(RoomLogicKey::LATTICE_REMOVED));
    EXPECT_EQ(GameState::stack(), States{GameStates::RoomState});
}

TEST_F(RestartTimeline, OnePointThreeFiveSecondsLaterTheWorkshopOpensAgainOnANewRoomState) {
    runner->runFor(1.45);
    calls.clear();
    // The room is due at 1.4 + 1.35 = 2.75 seconds. The checks fall at 1.45 + 1.2 = 2.65 and,
    // after the next run, at 2.85.
    runner->runFor(1.2);
    EXPECT_TRUE(calls.empty()) << "the zoom-out is still finishing";
    runner->runFor(0.2);
    EXPECT_EQ(calls, CallLog{"ChangeRoom WorkshopRoom RIGHT"});
    // The state pushed at start-up is still there, and reopening the room adds a second one on top
    // of it.
    EXPECT_EQ(GameState::stack(), (States{GameStates::RoomState, GameStates::RoomState}));
}

TEST_F(RestartTimeline, ASecondResetDuringTheTimelineRunsItsOwnStepsAgain) {
    // The second restart comes before the first has reached its 1.4-second step, and it does not
    // cancel it. The saves fall at about 1.4 and 2.4 seconds and the rooms at 2.75 and 3.75, all
    // within the 6 seconds run here.
    runner->runFor(1.0);
    GameEvent::DispatchEvent(GameEvent::ON_RESTART_GAME);
    runner->runFor(5.0);
    const auto rooms = std::count(calls.begin(), calls.end(), "ChangeRoom WorkshopRoom RIGHT");
    const auto saves = std::count(calls.begin(), calls.end(), "save");
    EXPECT_EQ(rooms, 2);
    EXPECT_EQ(saves, 2);
}

// --- the back key

TEST_F(MainScriptFixture, TheBackKeyAsksInEveryStateAndYesQuitsAFifthOfASecondLater) {
    startUp();
    // Any language but the one at index 0 would do, since the message is compared with that entry
    // below.
    model().SetCurrentLanguage(static_cast<int>(LanguageList::French));
    GameState::SetCurrentState(GameStates::MenuState);
    // Start-up and the change of language have written to the log, and the next check expects the
    // question alone.
    calls.clear();
    runner->pressKey(Key::Back);
    // An assertion that stops the test, because without a question the recorded content would be
    // empty and its callback could not be called.
    ASSERT_EQ(calls, CallLog{"ShowQuestion"});
    const QuestionContent& question = controllers->question;
    EXPECT_EQ(question.Message, Words::local(Words::closeGameWords));
    EXPECT_EQ(question.YesName, Words::local(Words::yesWords));
    EXPECT_EQ(question.NoName, Words::local(Words::noWords));
    EXPECT_NE(question.Message, Words::closeGameWords[0]) << "shown in the player's language";
    // Answering no has nothing to run, so the callback is left empty and whoever shows the
    // question must allow for that.
    EXPECT_FALSE(question.NoCallback);

    question.YesCallback();
    // The quit is delayed by 0.2 seconds, so it must not be requested at 0.15 but must be at 0.25.
    runner->runFor(0.15);
    EXPECT_FALSE(runner->platform().quitRequested());
    runner->runFor(0.1);
    EXPECT_TRUE(runner->platform().quitRequested());
}

}  // namespace
}  // namespace bl
