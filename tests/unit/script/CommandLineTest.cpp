// brasslock's command line: a command and the common options in any order; anything else is refused
// with a message that names the problem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace bl {
namespace {

using Words = std::vector<std::string>;

// Feeds word lists to the command line parser and checks either the options it fills in or the
// error it returns. All tests go through this helper, which supplies a recognisable default assets
// folder, so a result shows whether the default or a given value was used. Accepted lines are
// first checked with ok(), whose failure prints the parser's message. Refused lines are matched
// against part of their message.
CommandLine::Result parse(const Words& words) { return CommandLine::parse(words, "/built/in/assets"); }

TEST(CommandLineTest, NoArgumentsPlaysWithTheDefaults) {
    const auto result = parse({});
    ASSERT_TRUE(result.ok()) << result.error;
    const AppOptions& o = result.options;
    EXPECT_EQ(o.command, AppOptions::Command::Play);
    // Options without a default stay unset, so the caller can tell "not given" from any real
    // value.
    EXPECT_FALSE(o.saveDir);
    EXPECT_FALSE(o.freshSave);
    EXPECT_FALSE(o.language);
    EXPECT_EQ(o.seed, 1u);
    EXPECT_EQ(o.assetsDir, "/built/in/assets");
    EXPECT_EQ(o.screen, glm::ivec2(1280, 720));
    EXPECT_FALSE(o.time);
    EXPECT_EQ(o.scene, "GameScene");
    EXPECT_EQ(o.window, glm::ivec2(1280, 720));
    EXPECT_FALSE(o.fullscreen);
    EXPECT_FALSE(o.render);
    EXPECT_EQ(parse({"play"}).options.command, AppOptions::Command::Play);
}

TEST(CommandLineTest, AScriptRunTakesEveryCommonOptionInEitherForm) {
    // Options stand before and after the command, some joined with "=" and some as two words, so
    // neither place nor form may matter. The script's file is the first free word after its
    // command.
    const auto result =
        parse({"--seed=42", "script", "walk.play", "--save-dir", "/tmp/s", "--fresh-save", "--lang", "ru",
               "--assets=/a", "--screen", "800x600", "--time", "09:05:03", "--scene", "fixtures/x.json"});
    ASSERT_TRUE(result.ok()) << result.error;
    const AppOptions& o = result.options;
    EXPECT_EQ(o.command, AppOptions::Command::Script);
    EXPECT_EQ(o.scriptFile, "walk.play");
    // value_or turns a missing value into an ordinary mismatch; dereferencing an empty optional
    // would be undefined behaviour.
    EXPECT_EQ(o.saveDir.value_or(""), "/tmp/s");
    EXPECT_TRUE(o.freshSave);
    EXPECT_EQ(o.language.value_or(""), "ru");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.screen, glm::ivec2(800, 600));
    // This has to stop the test when it fails, because the lines below dereference the optional.
    ASSERT_TRUE(o.time);
    EXPECT_EQ(o.time->hour, 9);
    EXPECT_EQ(o.time->minute, 5);
    EXPECT_EQ(o.time->second, 3);
    // The option gives only a time of day, so the date has to come from a default.
    EXPECT_EQ(o.time->year, 2026);
    EXPECT_EQ(o.scene, "fixtures/x.json");
}

TEST(CommandLineTest, TheWindowedGameTakesItsSizeAndFullScreen) {
    // The size differs from the default 1280x720, so an ignored --window would show up.
    const auto result = parse({"play", "--window=800x480", "--fullscreen", "--lang", "de", "--record", "s.play"});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.options.record, "s.play");
    EXPECT_EQ(result.options.window, glm::ivec2(800, 480));
    EXPECT_TRUE(result.options.fullscreen);
    EXPECT_EQ(result.options.language.value_or(""), "de");
}

TEST(CommandLineTest, AScriptRendersWhenAskedAndTheTourTakesItsFolder) {
    // --render takes no value, so its mere presence switches it on.
    const auto script = parse({"script", "look.play", "--render"});
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_TRUE(script.options.render);
    const auto tour = parse({"tour", "/tmp/pictures", "--screen", "640x360"});
    ASSERT_TRUE(tour.ok()) << tour.error;
    EXPECT_EQ(tour.options.command, AppOptions::Command::Tour);
    EXPECT_EQ(tour.options.tourFolder, "/tmp/pictures");
    EXPECT_EQ(tour.options.screen, glm::ivec2(640, 360));
}

TEST(CommandLineTest, HelpIsAskedForWithAFlagOrACommand) {
    // The last line is a complete script command, and the flag at its end still turns the whole
    // run into a request for help.
    for (const Words& words : {Words{"--help"}, Words{"-h"}, Words{"help"}, Words{"script", "x.play", "--help"}})
        EXPECT_EQ(parse(words).options.command, AppOptions::Command::Help) << words[0];
}

TEST(CommandLineTest, BadLinesAreRefusedWithWhatIsWrong) {
    struct Case {
        Words words;
        const char* message;
    };
    // Many cases sit just past a limit: a width or height of 0, hour 24, minute 60. Others end
    // badly, like "1280x" without a height or "3x" for the seconds, so a parser that stops at the
    // first odd character would wrongly accept them. An empty value after "=" counts as missing,
    // and "-1" is taken as the seed's value, not as another option.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--save-dir"}, "--save-dir wants a value"},
        {{"--save-dir="}, "--save-dir wants a value"},
        {{"--fresh-save=yes"}, "--fresh-save takes no value"},
        {{"--screen", "1280"}, "--screen wants WIDTHxHEIGHT"},
        {{"--screen", "0x720"}, "--screen wants WIDTHxHEIGHT"},
        {{"--screen", "1280x"}, "--screen wants WIDTHxHEIGHT"},
        {{"--screen", "wide x tall"}, "--screen wants WIDTHxHEIGHT"},
        {{"--time", "12:00"}, "--time wants HH:MM:SS"},
        {{"--time", "24:00:00"}, "--time wants HH:MM:SS"},
        {{"--time", "09:60:00"}, "--time wants HH:MM:SS"},
        {{"--time", "09:05:3x"}, "--time wants HH:MM:SS"},
        {{"--seed", "-1"}, "--seed wants a whole number"},
        {{"--seed", "many"}, "--seed wants a whole number"},
        {{"script"}, "script wants a FILE"},
        {{"tour"}, "tour wants a DIR"},
        {{"tour", "a", "b"}, "unexpected argument b"},
        {{"--window", "big"}, "--window wants WIDTHxHEIGHT"},
        {{"--window", "1280x0"}, "--window wants WIDTHxHEIGHT"},
        {{"script", "x.play", "--record", "y.play"}, "--record records a session played in the window"},
        {{"play", "--record="}, "--record wants a value"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--render=1"}, "--render takes no value"},
        {{"dance"}, "unknown command dance"},
        {{"script", "a.play", "b.play"}, "unexpected argument b.play"},
        {{"play", "now"}, "unexpected argument now"},
    };
    for (const Case& c : cases) {
        const auto result = parse(c.words);
        EXPECT_FALSE(result.ok()) << c.words[0];
        // Only part of the text is compared, so the parser may add words around the message, but
        // it has to name the option or word at fault.
        EXPECT_NE(result.error.find(c.message), std::string::npos) << c.words[0] << ": " << result.error;
    }
}

TEST(CommandLineTest, TheUsageNamesEveryOption) {
    const std::string usage = CommandLine::usage();
    // The two commands are looked up together with their operand, FILE or DIR, the same words the
    // refusals use when it is missing.
    for (const char* option : {"--save-dir", "--fresh-save", "--lang", "--seed", "--assets", "--screen", "--time",
                               "--scene", "--window", "--fullscreen", "--render", "script FILE", "tour DIR"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace bl
