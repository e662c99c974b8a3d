// The windowed game's defaults from the environment: the save folder follows the XDG data folder, and
// the language comes from the first locale variable that is set.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/UserEnvironment.h"

namespace bl {
namespace {

using Variables = std::map<std::string, std::string>;

// Gives UserEnvironment invented variables through a lookup callback, so the results do not depend
// on the machine running the tests. Both tests walk a table, build a new environment for each row
// and compare one derived value.
UserEnvironment environment(const Variables& variables) {
    // The map is captured by copy, so the pointers handed out refer to the callback's own strings
    // and not to the caller's map.
    return UserEnvironment([variables](const char* name) -> const char* {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
    });
}

TEST(UserEnvironmentTest, SavesLiveInTheUsersDataFolder) {
    struct Case {
        Variables variables;
        const char* folder;
    };
    // A relative XDG_DATA_HOME is passed over in favour of HOME; with neither set, the folder is
    // the relative "brasslock".
    const std::vector<Case> cases = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, "/data/brasslock"},
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/brasslock"},
        {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/ann"}}, "/home/ann/.local/share/brasslock"},
        {{}, "brasslock"},
    };
    for (const Case& c : cases) EXPECT_EQ(environment(c.variables).dataFolder(), c.folder) << c.folder;
}

TEST(UserEnvironmentTest, TheLanguageIsTheFirstLocaleSetWithoutItsEncoding) {
    struct Case {
        Variables variables;
        const char* language;
    };
    // An empty LC_ALL counts as unset, so LANG decides. Everything from "." or "@" is cut off, and
    // the C and POSIX locales give "en".
    const std::vector<Case> cases = {
        {{{"LANG", "de_DE.UTF-8"}}, "de_DE"},
        {{{"LC_ALL", "ru_RU@euro"}, {"LANG", "de_DE.UTF-8"}}, "ru_RU"},
        {{{"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "pt_BR"},
        {{{"LC_ALL", ""}, {"LANG", "it"}}, "it"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(environment(c.variables).language(), c.language) << c.language;
}

}  // namespace
}  // namespace bl
