// The sound a button's or a clip's argument names: an id's name or its number, nothing otherwise.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/audio/AudioIdArgument.h"

namespace bl {
namespace {

TEST(AudioIdArgument, ANameOrANumberOfAnIdNamesThatSoundAndAnythingElseNone) {
    struct Case {
        const char* what;
        EventValue argument;
        std::optional<AudioList> sound;
    };
    const Case cases[] = {
        {"a name", std::string("DoorBeep"), AudioList::DoorBeep},
        {"a number", static_cast<int>(AudioList::ClickInMenu), AudioList::ClickInMenu},
        {"an unknown name", std::string("Doorbeep"), std::nullopt},
        {"a number that is no id", 7, std::nullopt},
        {"no argument", EventValue{}, std::nullopt},
        {"a switch", true, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(audioIdFromArgument(c.argument), c.sound) << c.what;
}

}  // namespace
}  // namespace bl
