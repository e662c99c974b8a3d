// A save file the game never wrote: refused whole and kept aside when it is no record of this game, put
// right field by field when it is one with wrong values, and read in linear time however many keys it has.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/core/SaveStoreRecordStore.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/FileText.h"

namespace bl {
namespace {
namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// The build must define BL_TESTS_DIR. Each .json file in this folder becomes a case of the first
// test below and is expected to be refused, so a record that should load belongs elsewhere.
const std::string fixtures = std::string(BL_TESTS_DIR) + "/fixtures/saves";
// A complete record that loads without corrections. The tests below change one part of it at a
// time and rely on its room being WorkshopRoom.
const std::string goodRecordPath = std::string(BL_TESTS_DIR) + "/fixtures/workshop/nine_points/gamemodeldata.json";

std::string allLines(const LogCapture& log) {
    std::string text;
    for (const LogLine& line : log.lines()) text += line.text + "\n";
    return text;
}

// Takes the expected defaults from the model's own InitByDefault, so they follow the game when its
// lists change. No store is needed because nothing is saved.
GameModelData defaultsFor(const std::string& language) {
    GameModel model;
    model.setDeviceLanguage(language);
    model.InitByDefault();
    return model.GameData;
}

std::vector<std::string> keptAside(const std::string& folder) {
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Either marker counts as kept aside. Which of the two a file gets is not checked here.
        if (name.find(".corrupt-") != std::string::npos || name.find(".invalid-") != std::string::npos)
            kept.push_back(entry.path().string());
    }
    return kept;
}

TEST(HostileRecordTest, EveryHostileFileStartsTheDefaultsAndIsKeptAsideByteForByte) {
    size_t cases = 0;
    for (const auto& entry : fs::directory_iterator(fixtures)) {
        if (entry.path().extension() != ".json") continue;
        ++cases;
        SCOPED_TRACE(entry.path().filename().string());
        // A new folder for each case, so that a file kept by one case is not counted in the next.
        TemporaryFolder folder("hostile-record");
        const std::string bytes = readText(entry.path().string());
        writeText(folder.file("gamemodeldata.json"), bytes);
        // The store is handed a pointer to this object, so it is declared before the model and
        // destroyed after it.
        PosixFileSystem disk;
        LogCapture log;

        GameModel model;
        model.setDeviceLanguage("fr");
        model.setStore(std::make_shared<SaveStoreRecordStore>(folder.path(), &disk));
        EXPECT_FALSE(model.LoadGameData());
        // Counted rather than searched for, so a failure reported twice also fails the test.
        EXPECT_EQ(log.count("Load game data fail! " + folder.file("gamemodeldata.json")), 1) << allLines(log);
        model.InitByDefault();
        EXPECT_EQ(model.GameData, defaultsFor("fr"));

        // Sound is on by default, so this is a real change and writes a new record under the
        // original name. The hostile bytes must survive that write in exactly one kept file.
        model.SetSoundState(false);
        const std::vector<std::string> kept = keptAside(folder.path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(readText(kept[0]), bytes);
    }
    // Without a lower bound, an emptied fixture folder would let the test pass with nothing
    // checked.
    EXPECT_GE(cases, 10u);
}

// The good record with one field replaced by value (JSON text).
std::string withField(const std::string& field, const std::string& value) {
    json record = json::parse(readText(goodRecordPath));
    // The value is parsed as JSON, so it keeps its own type: "\"9\"" arrives as a string and 10.0
    // as a floating-point number.
    record[field] = json::parse(value);
    return record.dump();
}

TEST(HostileRecordTest, AWrongValueTakesItsDefaultAndTheRestOfTheRecordIsKept) {
    struct Case {
        const char* field;
        const char* value;
        // A pointer to a member lets one loop check three different fields.
        int32_t GameModelData::*number;
        int32_t expected;
    };
    // The default language for the device code "fr", to which every refused language value must
    // return.
    const int french = 3;
    // Free points run from 0 to 10, so 100 is cut to 10, while 2.5 is not rounded but replaced by
    // 0. 10.0 is a whole number and is accepted. For the language, 4294967298 is 2 to the power 32
    // plus 2: a plain cut to 32 bits would turn it into the valid language 2, and so would cutting
    // 2.9, so both must give French instead.
    const Case cases[] = {
        {"freeToolPoints", "1e308", &GameModelData::freeToolPoints, 0},
        {"freeToolPoints", "-2147483648", &GameModelData::freeToolPoints, 0},
        {"freeToolPoints", "100", &GameModelData::freeToolPoints, 10},
        {"freeToolPoints", "2.5", &GameModelData::freeToolPoints, 0},
        {"freeToolPoints", "\"9\"", &GameModelData::freeToolPoints, 0},
        {"freeToolPoints", "10.0", &GameModelData::freeToolPoints, 10},
        {"polybiusBestScore", "99999999999999999999", &GameModelData::polybiusBestScore, 0},
        {"polybiusBestScore", "-5", &GameModelData::polybiusBestScore, 0},
        {"polybiusBestScore", "2147483647", &GameModelData::polybiusBestScore, 2147483647},
        {"currentLanguage", "1e300", &GameModelData::currentLanguage, french},
        {"currentLanguage", "4294967298", &GameModelData::currentLanguage, french},
        {"currentLanguage", "2.9", &GameModelData::currentLanguage, french},
        {"currentLanguage", "7", &GameModelData::currentLanguage, french},
        {"currentLanguage", "-1", &GameModelData::currentLanguage, french},
        {"currentLanguage", "6", &GameModelData::currentLanguage, 6},
    };
    const GameModelData defaults = defaultsFor("fr");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        GameModelData::ReadReport report;
        const auto record = GameModelData::fromJson(withField(c.field, c.value), defaults, &report);
        ASSERT_TRUE(record) << report.error;
        EXPECT_EQ((*record).*c.number, c.expected);
        EXPECT_EQ(record->currentRoom, "WorkshopRoom") << "the rest of the record is kept";
        EXPECT_EQ(record->roomTriggers.size(), RoomLogicKey::All.size());
        // These three rows are valid as written and must cause no correction, while every other
        // row must cause at least one. A new row with a valid value has to be added here too.
        const bool inRange =
            std::string(c.value) == "2147483647" || std::string(c.value) == "6" || std::string(c.value) == "10.0";
        EXPECT_EQ(report.corrections.empty(), inRange);
    }
}

TEST(HostileRecordTest, TheInventoryKeepsNineDistinctKnownItemsAndMapsOnlyKnownKeysOfTheRightShape) {
    json record = json::parse(readText(goodRecordPath));
    // The second Screwdrive, the number 42 and NoSuchItem are dropped. Ten distinct items remain,
    // and the limit of nine then cuts off TakingCap5. The order of the file is kept.
    record["inventoryList"] = json::parse(R"(["Screwdrive", "Screwdrive", 42, "NoSuchItem", "TakeBoxKey",
        "TakeUFLamp", "TakeRoomBook", "TakeWaterFlask", "TakingCap1", "TakingCap2", "TakingCap3", "TakingCap4",
        "TakingCap5"])");
    // Text is no boolean, so this known trigger falls back to false, while the unknown key on the
    // next line is removed altogether.
    record["roomTriggers"]["FirstStartGame"] = "yes";
    record["roomTriggers"]["NoSuchTrigger"] = true;
    // A hint needs two flags. With one, the whole entry is refused and takes its default {true,
    // true} rather than being filled up.
    record["hintBlockList"]["TutorialHint"] = json::parse("[true]");
    record["hintBlockList"]["NoSuchHint"] = json::parse("[true, true]");
    // The number 1 is not read as true. Sound comes out on only because that is its default.
    record["soundState"] = 1;
    GameModelData::ReadReport report;
    const auto read = GameModelData::fromJson(record.dump(), defaultsFor("en"), &report);
    ASSERT_TRUE(read) << report.error;
    EXPECT_EQ(read->inventoryList,
              (std::vector<std::string>{"Screwdrive", "TakeBoxKey", "TakeUFLamp", "TakeRoomBook", "TakeWaterFlask",
                                        "TakingCap1", "TakingCap2", "TakingCap3", "TakingCap4"}));
    EXPECT_FALSE(*read->roomTriggers.find("FirstStartGame"));
    EXPECT_FALSE(read->roomTriggers.contains("NoSuchTrigger"));
    EXPECT_EQ(*read->hintBlockList.find("TutorialHint"), (std::array<bool, 2>{true, true}));
    EXPECT_FALSE(read->hintBlockList.contains("NoSuchHint"));
    EXPECT_TRUE(read->soundState);
    EXPECT_FALSE(report.corrections.empty());
}

TEST(HostileRecordTest, CorrectionsAreLoggedOnceAndTheCorrectedRecordLoads) {
    TemporaryFolder folder("hostile-record");
    writeText(folder.file("gamemodeldata.json"), withField("freeToolPoints", "100"));
    LogCapture log;
    GameModel model;
    model.setStore(std::make_shared<SaveStoreRecordStore>(folder.path()));
    // A record that needed corrections still counts as loaded, so the progress in it is not thrown
    // away.
    ASSERT_TRUE(model.LoadGameData());
    EXPECT_EQ(model.FreeToolPoints(), 10);
    EXPECT_EQ(log.count("Game data corrected while loading: freeToolPoints is out of range"), 1) << allLines(log);
}

// A record padded with keys: far more than the game has is refused at once; a few hundred unknown ones
// are dropped. Either way the reading takes a moment, not minutes.
TEST(HostileRecordTest, ARecordWithHugeMapsIsReadInLinearTime) {
    const GameModelData defaults = defaultsFor("en");
    // One size on each side of the limit of 1000 keys. The record's own triggers count as well:
    // 900 and the game's 87 make 987. A first size much closer to 1000 would be refused, although
    // the branch below looks at the padding alone.
    for (size_t keys : {size_t(900), size_t(200000)}) {
        SCOPED_TRACE(keys);
        // Written out as text: building it as an ordered JSON object would itself take minutes.
        std::string text = json::parse(readText(goodRecordPath)).dump();
        std::string padding;
        // Each entry ends in a comma, so the padding is valid JSON only in front of a trigger that
        // is already there.
        for (size_t i = 0; i < keys; ++i) padding += "\"Padding" + std::to_string(i) + "\":true,";
        // The text was parsed and dumped again without indentation, so this spelling without
        // spaces is found whatever the layout of the fixture.
        const std::string triggers = "\"roomTriggers\":{";
        text.insert(text.find(triggers) + triggers.size(), padding);
        // The clock starts after the text is built, so only the reading is timed.
        const auto start = std::chrono::steady_clock::now();
        GameModelData::ReadReport report;
        const auto read = GameModelData::fromJson(text, defaults, &report);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 10.0) << "a generous bound: the quadratic reading took minutes";
        if (keys <= GameModelData::maxKeysPerMap) {
            ASSERT_TRUE(read) << report.error;
            EXPECT_EQ(read->roomTriggers.size(), RoomLogicKey::All.size());
            EXPECT_EQ(report.corrections, std::vector<std::string>{"900 unknown keys of roomTriggers dropped"});
        } else {
            EXPECT_FALSE(read);
            EXPECT_NE(report.error.find("more than 1000 keys"), std::string::npos) << report.error;
        }
    }
}

TEST(HostileRecordTest, AnUnreadableRecordFallsBackToTheBackup) {
    TemporaryFolder folder("hostile-record");
    PosixFileSystem disk;
    {
        // The block ends this model and its store before the file is damaged, so the second model
        // has nothing but the folder to read from.
        GameModel first;
        first.setStore(std::make_shared<SaveStoreRecordStore>(folder.path(), &disk));
        first.InitByDefault();
        first.SetFreeToolPoints(4);
        // The second save turns the record with 4 points into the backup. With the main file
        // destroyed, the load must therefore give 4 and not 5.
        first.SetFreeToolPoints(5);
    }
    writeText(folder.file("gamemodeldata.json"), std::string(64, '\0'));  // a power cut on the last save
    LogCapture log;
    GameModel model;
    model.setStore(std::make_shared<SaveStoreRecordStore>(folder.path(), &disk));
    ASSERT_TRUE(model.LoadGameData());
    EXPECT_EQ(model.FreeToolPoints(), 4);
    // The player gets a usable record, but the failure of the main file must still be reported
    // next to the fallback.
    EXPECT_TRUE(log.contains("Load game data fail!"));
    EXPECT_TRUE(log.contains("Loaded the backup of the game data instead"));
}

}  // namespace
}  // namespace bl
