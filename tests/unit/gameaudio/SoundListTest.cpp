// Reading the scene's sound list: ids by name or number, defaults for what an entry leaves out, and a
// message naming the entry for anything wrong.
#include <gtest/gtest.h>

#include "game/audio/SoundList.h"

namespace bl {
namespace {

// Gives JSON text to readSoundList and checks either the sounds it fills in or the problem it
// describes. A good list returns true and keeps the order of its entries; a bad one returns false
// and leaves the caller's vector as it was. The good list pairs a full entry with one that has
// only an id and a clip, to show the defaults.
TEST(SoundList, ReadsEntriesInOrderWithIdsByNameOrNumber) {
    std::vector<Sound> sounds;
    std::string problem;
    ASSERT_TRUE(readSoundList(R"([{"soundID": "DoorBeep", "clip": "DoorBeep", "volume": 0.5, "pitch": 1.2,
                                   "mixerGroup": "SFX", "showInfo": true},
                                  {"soundID": 1101, "clip": "MainAmbience"}])",
                              sounds, problem))
        << problem;
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].soundID, AudioList::DoorBeep);
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(sounds[0].pitch, 1.2f);
    EXPECT_EQ(sounds[0].mixerGroup, "SFX");
    EXPECT_EQ(sounds[1].soundID, AudioList::MainAmbience);
    EXPECT_FLOAT_EQ(sounds[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(sounds[1].pitch, 1.0f);
    EXPECT_EQ(sounds[1].mixerGroup, "");
}

TEST(SoundList, NamesTheEntryThatIsWrong) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // Indices count from 0: in the second row the first entry is valid, so the problem is reported
    // for ListOfSounds[1]. Numeric ids are checked against the known ones as well, and a misspelt
    // field is an error rather than being ignored.
    const Case cases[] = {
        {R"({"soundID": "DoorBeep"})", "ListOfSounds must be a list of sounds"},
        {R"([{"soundID": "DoorBeep"}, {"soundID": "DoorBop"}])", "ListOfSounds[1] soundID \"DoorBop\" is no sound id"},
        {R"([{"soundID": 1044}])", "ListOfSounds[0] soundID 1044 is no sound id"},
        {R"([{"clip": "DoorBeep"}])", "ListOfSounds[0] has no soundID"},
        {R"([{"soundID": "Beep", "volume": "loud"}])", "ListOfSounds[0] volume must be a number"},
        {R"([{"soundID": "Beep", "volume": 2}])", "ListOfSounds[0] volume must lie between 0 and 1"},
        {R"([{"soundID": "Beep", "colume": 1}])", "ListOfSounds[0] unknown field \"colume\""},
        {R"([7])", "ListOfSounds[0] is not an object"},
    };
    for (const Case& c : cases) {
        // Starts with one entry so that both kinds of change show: a cleared vector would have
        // size 0, and one that took the valid first entry of the second row would have size 2.
        std::vector<Sound> sounds{Sound{}};
        std::string problem;
        EXPECT_FALSE(readSoundList(c.json, sounds, problem)) << c.json;
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(sounds.size(), 1u) << "nothing is taken from a broken list";
    }
}

}  // namespace
}  // namespace bl
