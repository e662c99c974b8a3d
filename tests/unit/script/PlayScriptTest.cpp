// Reading play scripts: every kind of line of the grammar, comments and blanks, and malformed lines
// stopped with their line number and what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/script/PlayScript.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/StandardScriptLines.h"

namespace bl {
namespace {

// Parses script text held in memory and checks what comes back, both when reading succeeds and
// when it stops at a bad line. The fixture fills one ScriptCommands with the standard lines, and
// parse() reads against that same object, so a line that a test adds is known to its later parses.
// gtest builds a new fixture for each test, which keeps such additions from leaking. No script is
// run here: a handler is only checked for being there or not.
class PlayScriptTest : public ::testing::Test {
protected:
    PlayScriptTest() { addStandardScriptLines(commands); }
    PlayScript parse(const std::string& text) const { return PlayScript::parse(text, commands); }
    ScriptCommands commands;
};

TEST_F(PlayScriptTest, EveryLineOfTheGrammarReadsAsItsKindWithItsArguments) {
    struct Case {
        const char* line;
        const char* kind;
        std::vector<std::string> args;
    };
    // Shapes worth keeping covered: a kind may be two words ("expect item"), tap-at has an
    // optional third argument, and the last argument of some kinds takes the rest of the line as
    // it stands. So the long drag yields six arguments, the sixth being "0.3 0.3  0.5\t0.5" with
    // its double blank and tab intact, and a message keeps its inner blanks too.
    const std::vector<Case> cases = {
        {"tap p_R__StartGameView", "tap", {"p_R__StartGameView"}},
        {"tap-at 0.25 1", "tap-at", {"0.25", "1"}},
        {"tap-at 0.25 1 0.2", "tap-at", {"0.25", "1", "0.2"}},
        {"slot Screwdriver", "slot", {"Screwdriver"}},
        {"swipe left", "swipe", {"left"}},
        {"swipe down", "swipe", {"down"}},
        {"drag 0.1 0.2 0.9 0.8 1.5", "drag", {"0.1", "0.2", "0.9", "0.8", "1.5"}},
        {"drag 0.1 0.2 0.9 0.8 0.05 0.3 0.3  0.5\t0.5",
         "drag",
         {"0.1", "0.2", "0.9", "0.8", "0.05", "0.3 0.3  0.5\t0.5"}},
        {"key back", "key", {"back"}},
        {"key space", "key", {"space"}},
        {"ad reward", "ad", {"reward"}},
        {"consent ask", "consent", {"ask"}},
        {"wait 0", "wait", {"0"}},
        {"settle", "settle", {}},
        {"expect trigger OpenLattice false", "expect trigger", {"OpenLattice", "false"}},
        {"expect item Screwdriver", "expect item", {"Screwdriver"}},
        {"expect no-item Screwdriver", "expect no-item", {"Screwdriver"}},
        {"expect selected none", "expect selected", {"none"}},
        {"expect room WorkshopRoom", "expect room", {"WorkshopRoom"}},
        {"expect view BACK", "expect view", {"BACK"}},
        {"expect state RoomState", "expect state", {"RoomState"}},
        {"expect message The door  is «locked»", "expect message", {"The door  is «locked»"}},
        {"expect panel SettingsPanel", "expect panel", {"SettingsPanel"}},
        {"expect sound HoldingСard", "expect sound", {"HoldingСard"}},
        {"language pt", "language", {"pt"}},
        {"screenshot out/first.png", "screenshot", {"out/first.png"}},
        {"expect log Save game data fail!", "expect log", {"Save game data fail!"}},
    };
    for (const Case& c : cases) {
        const PlayScript script = parse(c.line);
        // These two must be ASSERTs, since lines()[0] is read next and would be out of range for a
        // script that failed. problem() is dereferenced only when the check fails, because gtest
        // evaluates a streamed message only then.
        ASSERT_TRUE(script.ok()) << c.line << ": " << script.problem()->what;
        ASSERT_EQ(script.lines().size(), 1u) << c.line;
        const ScriptLine& line = script.lines()[0];
        EXPECT_EQ(line.kind->name, c.kind) << c.line;
        EXPECT_EQ(line.args, c.args) << c.line;
        EXPECT_EQ(line.text, c.line);
    }
}

TEST_F(PlayScriptTest, NumbersAreReadWhereTheGrammarWantsThem) {
    // The line is copied out, as the PlayScript returned by parse() is gone at the end of this
    // statement.
    const ScriptLine line = parse("drag 0.1 0.2 0.9 0.8 1.5").lines()[0];
    // The comparison is exact, so the reader has to arrive at the same double for "0.1" as the
    // compiler does for 0.1.
    EXPECT_EQ(line.numbers, (std::vector<double>{0.1, 0.2, 0.9, 0.8, 1.5}));
}

TEST_F(PlayScriptTest, CommentsAndBlankLinesAreSkippedAndLineNumbersKept) {
    // Counted from 1, the lines with content are 3, 5 and 6; the comment, the empty line and the
    // lone tab still use up numbers 1, 2 and 4. The last line has no newline and must be read all
    // the same.
    const PlayScript script = parse(
        "# the workshop, first steps\n"
        "\n"
        "   tap Door   # the door first\r\n"
        "\t\n"
        "expect message room#2 is open # a comment\n"
        "wait 1");
    ASSERT_TRUE(script.ok()) << script.problem()->what;
    ASSERT_EQ(script.lines().size(), 3u);
    EXPECT_EQ(script.lines()[0].number, 3);
    // The indentation, the trailing comment with the blanks before it, and the carriage return are
    // all gone from the text.
    EXPECT_EQ(script.lines()[0].text, "tap Door");
    EXPECT_EQ(script.lines()[1].number, 5);
    // A # inside a word belongs to the argument, while the later one, which follows a blank,
    // starts a comment.
    EXPECT_EQ(script.lines()[1].args[0], "room#2 is open");
    EXPECT_EQ(script.lines()[2].number, 6);
    // A script with nothing to do is valid, not a problem.
    EXPECT_TRUE(parse("").ok());
    EXPECT_TRUE(parse("\n\n# nothing\n").lines().empty());
}

TEST_F(PlayScriptTest, AMalformedLineStopsTheReadingWithItsNumberAndWhatIsWrong) {
    struct Case {
        const char* line;
        const char* what;
    };
    // Each message is a part of the full one. The rows cover, in turn, unknown kinds, wrong
    // argument counts, and values of the wrong form or out of range. In the drag rows the fixed
    // arguments end at 0.05, so "0.5 0.5 0.5" leaves three point numbers, which cannot be paired.
    const std::vector<Case> cases = {
        {"jump", "unknown line \"jump\""},
        {"expect nothing", "unknown line \"expect nothing\""},
        {"tap", "tap needs NAME (usage: tap NAME)"},
        {"tap Red Box", "tap takes 1 argument, not 2"},
        {"settle now", "settle takes 0 arguments, not 1"},
        {"tap-at 0.5", "tap-at needs Y"},
        {"tap-at 1.5 0.5", "X must be a fraction of the screen from 0 to 1, not \"1.5\""},
        {"tap-at half 0.5", "X must be a fraction"},
        {"swipe sideways", "must be one of left|right|up|down, not \"sideways\""},
        {"drag 0 0 1 1", "drag needs SECONDS"},
        {"drag 0 0 1 1 0.05 0.5 0.5 0.5", "POINTS must come in pairs (X Y), not 3 numbers"},
        {"drag 0 0 1 1 0.05 0.5 1.5", "POINTS must be fractions of the screen from 0 to 1"},
        {"wait -1", "SECONDS must be a number of seconds"},
        {"wait soon", "SECONDS must be a number of seconds"},
        {"wait inf", "SECONDS must be a number of seconds"},
        {"wait 3601", "SECONDS must be a number of seconds from 0 to 3600"},
        {"key enter", "must be one of back|space"},
        {"expect trigger OpenLattice maybe", "must be one of true|false"},
        {"expect view UP", "must be one of FRONT|RIGHT|BACK|LEFT"},
        {"expect message", "expect message needs TEXT"},
        {"language xx", "must be one of en|ru|de|fr|pt|it|es"},
    };
    for (const Case& c : cases) {
        // The three lines put in front (a valid one, a comment, a blank) make the tested line
        // number 4, so a reader that counted only lines with content would report 2 and fail.
        const PlayScript script = parse(std::string("wait 1\n# fine so far\n\n") + c.line + "\ntap Never");
        ASSERT_FALSE(script.ok()) << c.line;
        EXPECT_EQ(script.problem()->line, 4) << c.line;
        EXPECT_EQ(script.problem()->text, c.line);
        EXPECT_NE(script.problem()->what.find(c.what), std::string::npos) << c.line << ": " << script.problem()->what;
    }
}

TEST_F(PlayScriptTest, GameModulesAddLinesAndHandlersToTheGrammar) {
    // A line can be in the grammar without a handler, so a script using it still parses.
    EXPECT_FALSE(commands.find("expect trigger")->handler);
    EXPECT_TRUE(
        commands.setHandler("expect trigger", [](ScriptContext&, const ScriptLine&) { return ScriptOutcome::done(); }));
    EXPECT_TRUE(commands.find("expect trigger")->handler);
    // setHandler does not add to the grammar: for a name it does not know it returns false.
    EXPECT_FALSE(commands.setHandler("expect unicorn", {}));

    // The lower-case words become the kind's name and the upper-case ones stand for its arguments.
    commands.add("expect taps NAME N");
    const PlayScript script = parse("expect taps RedBox 2");
    ASSERT_TRUE(script.ok());
    EXPECT_EQ(script.lines()[0].kind->name, "expect taps");
    // value() counts over all the arguments, not just the numeric ones: NAME is 0 and N is 1.
    EXPECT_EQ(script.lines()[0].value(1), 2.0);
    EXPECT_NE(parse("expect taps RedBox 1.5").problem()->what.find("N must be a whole number"), std::string::npos);
}

}  // namespace
}  // namespace bl
