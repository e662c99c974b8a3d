// The game model: defaults, which setters save and which announce, triggers and hints, reset.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "game/core/GameEvent.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "support/MemoryRecordStore.h"

namespace bl {
namespace {

// Drives a game model through its setters and checks what each change leaves in the record, in the
// save store and on the event bus. The fixture gives each test a new model on an in-memory store
// that counts its saves, and this counter tallies the three settings events by name. Tests that
// depend on the full trigger and hint lists call InitByDefault first, because a new model is only
// filled by that or by a load. Score and trigger reports go to callbacks that the tests install
// themselves.
struct EventCounter {
    std::map<std::string, int> counts;
    void listen(const char* name) {
        // The listener keeps this and the name pointer, so both must outlive its time on the bus.
        // The event constants do, and TearDown empties the bus before the counter is destroyed.
        GameEvent::AddEventListener(name, GameEventDispatcher::fromFunction([this, name](GameEventData e) {
                                        ++counts[name];
                                        return e;
                                    }));
    }
};

class GameModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEvent::clearForTesting();
        model = GameModel();
        store = std::make_shared<MemoryRecordStore>();
        model.setStore(store);
        for (const char* e :
             {GameEvent::ON_AUDIO_CHANGE, GameEvent::ON_LANGUAGE_CHANGE, GameEvent::ON_CHANGE_GRAPHICS_QUALITY})
            events.listen(e);
    }
    void TearDown() override { GameEvent::clearForTesting(); }
    GameModel model;
    std::shared_ptr<MemoryRecordStore> store;
    EventCounter events;
    LogCapture log;
};

TEST_F(GameModelTest, FirstLaunchDefaultsComeFromTheDeviceAndSaveNothing) {
    struct Case {
        const char* device;
        int language;
    };
    // One model runs through all the cases. The load fails each time because the store is empty,
    // and InitByDefault then picks the language from the device code. "fr_FR" gives 3, so a region
    // suffix does not get in the way.
    for (Case c : {Case{"fr_FR", 3}, Case{"uk", 0}, Case{"de", 2}, Case{"ru", 1}}) {
        model.setDeviceLanguage(c.device);
        EXPECT_FALSE(model.LoadGameData());
        model.InitByDefault();
        EXPECT_EQ(model.CurrentLanguage(), c.language) << c.device;
    }
    EXPECT_TRUE(model.SoundState() && model.MusicState() && model.GraphicsState());
    EXPECT_EQ(model.GameData.roomTriggers.size(), 87u);
    EXPECT_EQ(model.GameData.hintBlockList.size(), 47u);
    EXPECT_EQ(*model.HintList().find("TutorialHint"), (std::array<bool, 2>{true, true}));
    int listed = 0;
    // The first flag of a hint says whether it is listed. A sum of 1 over the 47 hints means that
    // TutorialHint, checked above, is the only one on show.
    for (auto& [key, flags] : model.HintList()) listed += flags[0];
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(store->saves, 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(GameModelTest, SettingsSaveAndAnnounceOnlyWhenTheyChange) {
    model.InitByDefault();
    // Sound is already on by default, so this is no change and must neither save nor announce.
    model.SetSoundState(true);
    EXPECT_EQ(store->saves, 0);
    EXPECT_EQ(events.counts[GameEvent::ON_AUDIO_CHANGE], 0);
    // Three real changes make three saves. Sound and music share one event, hence 2 audio
    // announcements, while graphics has its own.
    model.SetSoundState(false);
    model.SetMusicState(false);
    model.SetGraphicsState(false);
    EXPECT_EQ(store->saves, 3);
    EXPECT_EQ(events.counts[GameEvent::ON_AUDIO_CHANGE], 2);
    EXPECT_EQ(events.counts[GameEvent::ON_CHANGE_GRAPHICS_QUALITY], 1);
    // Unlike the other settings, an unchanged language is written too, which takes the saves from
    // 3 to 4.
    model.SetCurrentLanguage(model.CurrentLanguage());
    EXPECT_EQ(events.counts[GameEvent::ON_LANGUAGE_CHANGE], 1) << "the language announces even an unchanged value";
    EXPECT_EQ(store->saves, 4);
}

TEST_F(GameModelTest, BestScoreInventoryAndFreePoints) {
    model.InitByDefault();
    std::vector<int> reported;
    model.setScoreReporter([&](int s) { reported.push_back(s); });
    model.SetPolybiusScore(150);
    model.SetPolybiusScore(120);
    model.SetPolybiusScore(150);
    // The 120 is below the best score and is not reported, but the second 150 equals it and is.
    EXPECT_EQ(reported, (std::vector<int>{150, 150}));
    // The scores above may have saved already, so the inventory check counts from here.
    const int saves = store->saves;
    model.SetInventoryList({"Screwdrive"});
    // Only the number of items is compared: one item replaces one item, so the new content is
    // dropped and nothing is saved.
    model.SetInventoryList({"CrowbarTool"});
    EXPECT_EQ(model.InventoryList(), (std::vector<std::string>{"Screwdrive"})) << "a list of the same count is ignored";
    EXPECT_EQ(store->saves, saves + 1);
    // The maximum is 10, so 9 is the last value below it.
    model.SetFreeToolPoints(9);
    EXPECT_FALSE(model.FreeToolPointsMax());
    model.SetFreeToolPoints(10);
    EXPECT_TRUE(model.FreeToolPointsMax());
}

TEST_F(GameModelTest, AFinishedStepWithdrawsItsHintAndIsReported) {
    model.InitByDefault();
    std::vector<std::string> reported;
    model.setTriggerReporter([&](const std::string& n) { reported.push_back(n); });
    // A hint holds two flags, listed and unlocked. This call sets the first and UnlockHint the
    // second. Setting the trigger of the same name then clears the first, which leaves {false,
    // true}.
    model.SetHintHidenState(RoomLogicKey::WORKSHOP_TO_COURTYARD_DOOR_UNLOCK, true);
    model.UnlockHint(RoomLogicKey::WORKSHOP_TO_COURTYARD_DOOR_UNLOCK);
    model.SetRoomTrigger(RoomLogicKey::WORKSHOP_TO_COURTYARD_DOOR_UNLOCK, true);
    EXPECT_EQ(*model.HintList().find("WorkshopToCourtyardDoorUnlock"), (std::array<bool, 2>{false, true}));
    EXPECT_EQ(reported, (std::vector<std::string>{"WorkshopToCourtyardDoorUnlock"}));
    const int saves = store->saves;
    model.SetHintHidenState("WorkshopToCourtyardDoorUnlock", true);
    EXPECT_FALSE((*model.HintList().find("WorkshopToCourtyardDoorUnlock"))[0])
        << "a finished step is never listed again";
    // The refused listing must not write the record either.
    EXPECT_EQ(store->saves, saves);
}

TEST_F(GameModelTest, UnknownTriggersWarnAndUnknownHintsAreAddedListedAndLocked) {
    model.InitByDefault();
    EXPECT_FALSE(model.GetRoomTrigger("NoSuchTrigger"));
    EXPECT_TRUE(log.contains("Room Trigger [NoSuchTrigger] not exist!"));
    // Reading an unknown trigger only warns, but setting one creates it, so the second read finds
    // it true.
    model.SetRoomTrigger("NoSuchTrigger", true);
    EXPECT_TRUE(model.GetRoomTrigger("NoSuchTrigger"));
    // The argument is false, yet the new hint comes out listed. For an unknown key the value
    // passed is not what decides the first flag.
    model.SetHintHidenState("NewHint", false);
    EXPECT_EQ(*model.HintList().find("NewHint"), (std::array<bool, 2>{true, false}));
}

TEST_F(GameModelTest, ResetKeepsUnlocksSettingsAndBestScore) {
    model.InitByDefault();
    model.SetPolybiusScore(300);
    model.SetHintHidenState("CourtyardWirePuzzleIsSolved", true);
    model.UnlockHint("CourtyardWirePuzzleIsSolved");
    model.SetRoomTrigger(RoomLogicKey::RED_BUTTON_INSERT, true);
    model.SetInventoryList({"Screwdrive"});
    model.SetFreeToolPoints(4);
    model.SetCurrentRoom("GarageRoom");
    // Put to false so that the reset has something to restore. The setter cannot turn it back to
    // true, but ResetGameProgress can.
    model.SetIsFirstStart(false);
    model.ResetGameProgress();
    EXPECT_TRUE(model.IsFirstStart());
    EXPECT_EQ(model.PolybiusScore(), 300);
    // The hint was {true, true} before the reset. It loses its place in the list but stays
    // unlocked, so a player need not unlock it twice.
    EXPECT_EQ(*model.HintList().find("CourtyardWirePuzzleIsSolved"), (std::array<bool, 2>{false, true}));
    EXPECT_FALSE(model.GetRoomTrigger(RoomLogicKey::RED_BUTTON_INSERT));
    EXPECT_TRUE(model.InventoryList().empty());
    EXPECT_EQ(model.FreeToolPoints(), 0);
    EXPECT_EQ(model.CurrentRoom(), "");
}

TEST_F(GameModelTest, TheFirstStartFlagOnlyGoesFromTrueToFalse) {
    model.SetIsFirstStart(false);
    model.SetIsFirstStart(true);
    EXPECT_FALSE(model.IsFirstStart());
}

TEST_F(GameModelTest, ARecordRoundTripsAndAnOlderRecordLoadsUnchanged) {
    model.InitByDefault();
    model.SetRoomTrigger(RoomLogicKey::LATTICE_REMOVED, true);
    // No explicit save is made here. The second model can load only because SetRoomTrigger has
    // already written the record to the store they share.
    GameModel reloaded;
    reloaded.setStore(store);
    ASSERT_TRUE(reloaded.LoadGameData());
    EXPECT_EQ(reloaded.GameData, model.GameData);

    store->records[GameModel::SAVE_KEY] =
        R"({"soundState":true,"musicState":false,"graphicsState":true,"currentLanguage":2,"polybiusBestScore":7,)"
        R"("freeToolPoints":1,"currentRoom":"GarageRoom","hintBlockList":{"TutorialHint":[true,true]},)"
        R"("roomTriggers":{"FirstStartGame":true},"inventoryList":["Screwdrive"]})";
    ASSERT_TRUE(reloaded.LoadGameData());
    // The loaded map replaces the 87 triggers read before and is not filled up with the absent
    // ones. A trigger that is absent simply reads as false.
    EXPECT_EQ(reloaded.GameData.roomTriggers.size(), 1u);
    EXPECT_FALSE(reloaded.GetRoomTrigger(RoomLogicKey::LATTICE_REMOVED));
    EXPECT_EQ(reloaded.CurrentLanguage(), 2);
}

TEST_F(GameModelTest, ReadAndWriteFailuresAreLoggedAndKeepTheLiveRecord) {
    model.InitByDefault();
    store->failWrites = true;
    EXPECT_FALSE(model.SaveGameData());
    EXPECT_TRUE(log.contains("Save game data fail!"));
    store->failWrites = false;
    store->records[GameModel::SAVE_KEY] = R"({"soundState": "loud"})";
    // A copy taken before the load, so the comparison below would show any field that a refused
    // record had managed to change.
    const GameModelData before = model.GameData;
    EXPECT_FALSE(model.LoadGameData());
    EXPECT_TRUE(log.contains("Load game data fail!"));
    EXPECT_EQ(model.GameData, before);
    EXPECT_EQ(store->keptAside, (std::vector<std::string>{"gamemodeldata"})) << "a bad record is kept for the player";
}

}  // namespace
}  // namespace bl
