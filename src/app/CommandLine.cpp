/*
 * Parses the words of the command line in one pass over a table of options, then reads the command
 * from the words left over. Each table row has a function that writes its value into AppOptions
 * and returns an empty string, or the message that becomes Result::error and stops the pass.
 * Options may therefore stand before or after the command, and a repeated one overwrites the
 * earlier value. Checks that depend on the command come last, when it is known.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <string_view>

namespace bl {
namespace {

// A whole decimal number in [min, max], or nullopt.
std::optional<uint64_t> wholeNumber(std::string_view text, uint64_t min, uint64_t max) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so "12px" ends at the p and is
    // refused by the end check. A sign is refused too, as the type is unsigned, and a number too
    // large for 64 bits comes back as an error rather than wrapped.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < min || value > max)
        return std::nullopt;
    return value;
}

// "WIDTHxHEIGHT" in pixels into size; "" or what is wrong, naming the option.
std::string parseSize(const char* name, const std::string& text, glm::ivec2& size) {
    // For "1280x720" x is 4, which leaves "1280" and "720". Only a small x separates them, and in
    // "1280x720x2" the second part is "720x2", which is not a whole number.
    const size_t x = text.find('x');
    const auto width =
        x == std::string::npos ? std::nullopt : wholeNumber(std::string_view(text).substr(0, x), 1, 16384);
    const auto height =
        x == std::string::npos ? std::nullopt : wholeNumber(std::string_view(text).substr(x + 1), 1, 16384);
    if (!width || !height)
        return std::string(name) + " wants WIDTHxHEIGHT in pixels, e.g. 1280x720, not \"" + text + "\"";
    // Written only when both halves are good, so a refused text leaves the default size; the upper
    // bound above also keeps the casts to int exact.
    size = {static_cast<int>(*width), static_cast<int>(*height)};
    return {};
}

// Reads HH:MM:SS into options.time, which stays unset when the text is refused. The digits are not
// counted: "9:5:3" gives the same time as "09:05:03".
std::string parseTime(const std::string& text, AppOptions& options) {
    const std::string_view t(text);
    const size_t first = t.find(':');
    // Without a first colon there is no second to look for, and npos is carried on so that all
    // three parts stay empty.
    const size_t second = first == std::string_view::npos ? first : t.find(':', first + 1);
    std::optional<uint64_t> hour, minute, secondValue;
    if (second != std::string_view::npos) {
        hour = wholeNumber(t.substr(0, first), 0, 23);
        // In "09:05:03" the colons are at 2 and 5, so the minute is the 5 - 2 - 1 = 2 characters
        // from position 3. A third colon would end up in the seconds and be refused there.
        minute = wholeNumber(t.substr(first + 1, second - first - 1), 0, 59);
        secondValue = wholeNumber(t.substr(second + 1), 0, 59);
    }
    if (!hour || !minute || !secondValue) return "--time wants HH:MM:SS, e.g. 09:05:03, not \"" + text + "\"";
    DeviceTime time;  // the date of a headless run is fixed
    time.year = 2026, time.month = 1, time.day = 15;
    time.hour = static_cast<int>(*hour), time.minute = static_cast<int>(*minute);
    time.second = static_cast<int>(*secondValue);
    options.time = time;
    return {};
}

// Takes the full unsigned 64-bit range, 0 included; one more than the largest value is an error.
std::string parseSeed(const std::string& text, AppOptions& options) {
    const auto seed = wholeNumber(text, 0, UINT64_MAX);
    if (!seed) return "--seed wants a whole number, not \"" + text + "\"";
    options.seed = *seed;
    return {};
}

// Catches an option given with nothing in it, as in "--lang=", which parse itself lets through as
// an empty value.
std::string nonEmpty(const std::string& name, const std::string& text) {
    return text.empty() ? name + " wants a value" : std::string();
}

struct Option {
    std::string_view name;
    // Decides whether parse may take the following word as this option's value.
    bool takesValue;
    std::function<std::string(const std::string& value, AppOptions&)> apply;  // "" or what is wrong
};

// The rows are built on the first call and then stay put, so the pointers findOption hands out
// remain good. In the short lambdas the comma operator stores the value first and returns the
// result of the check, so a refused empty value is already in the options when the error stops the
// parse. A new option needs a row here and a line in usage(), but no change to parse.
const std::vector<Option>& optionTable() {
    static const std::vector<Option> table = {
        {"--save-dir", true,
         [](const std::string& v, AppOptions& o) { return o.saveDir = v, nonEmpty("--save-dir", v); }},
        {"--fresh-save", false, [](const std::string&, AppOptions& o) { return o.freshSave = true, std::string(); }},
        {"--save-from", true,
         [](const std::string& v, AppOptions& o) { return o.saveFrom = v, nonEmpty("--save-from", v); }},
        {"--lang", true, [](const std::string& v, AppOptions& o) { return o.language = v, nonEmpty("--lang", v); }},
        {"--seed", true, parseSeed},
        {"--assets", true,
         [](const std::string& v, AppOptions& o) { return o.assetsDir = v, nonEmpty("--assets", v); }},
        {"--screen", true, [](const std::string& v, AppOptions& o) { return parseSize("--screen", v, o.screen); }},
        {"--window", true, [](const std::string& v, AppOptions& o) { return parseSize("--window", v, o.window); }},
        {"--fullscreen", false, [](const std::string&, AppOptions& o) { return o.fullscreen = true, std::string(); }},
        {"--render", false, [](const std::string&, AppOptions& o) { return o.render = true, std::string(); }},
        {"--time", true, parseTime},
        {"--record", true, [](const std::string& v, AppOptions& o) { return o.record = v, nonEmpty("--record", v); }},
        {"--scene", true, [](const std::string& v, AppOptions& o) { return o.scene = v, nonEmpty("--scene", v); }},
        {"--help", false,
         [](const std::string&, AppOptions& o) { return o.command = AppOptions::Command::Help, std::string(); }},
        {"-h", false,
         [](const std::string&, AppOptions& o) { return o.command = AppOptions::Command::Help, std::string(); }},
    };
    return table;
}

// Names must match in full, dashes included: "--full" does not find "--fullscreen". Returns
// nullptr for an unknown name.
const Option* findOption(std::string_view name) {
    for (const Option& option : optionTable())
        if (option.name == name) return &option;
    return nullptr;
}

}  // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args, const std::string& defaultAssetsDir) {
    Result result;
    // Set before the loop so that --assets can replace it.
    result.options.assetsDir = defaultAssetsDir;
    std::vector<std::string> positional;
    bool help = false;
    for (size_t i = 0; i < args.size() && result.ok(); ++i) {
        const std::string& word = args[i];
        // A lone "-" and an empty word count as positional, not as options.
        if (word.size() < 2 || word[0] != '-') {
            positional.push_back(word);
            continue;
        }
        // "--seed=7" splits at 6 into "--seed" and "7". Only the first equals sign splits, so
        // "--save-dir=a=b" has the value "a=b"; without one, substr up to npos keeps the whole
        // word.
        const size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const Option* option = findOption(name);
        if (!option) {
            result.error = "unknown option " + name;
        } else if (!option->takesValue) {
            if (equals != std::string::npos)
                result.error = name + " takes no value";
            else
                result.error = option->apply({}, result.options);
        } else if (equals != std::string::npos) {
            result.error = option->apply(word.substr(equals + 1), result.options);
        } else if (i + 1 >= args.size()) {
            result.error = name + " wants a value";
        } else {
            // Stepping i past the value keeps the loop from reading it as a word of its own. The
            // value is taken even when it starts with a dash: "--record --help" records into a
            // file named "--help".
            result.error = option->apply(args[++i], result.options);
        }
        help = help || result.options.command == AppOptions::Command::Help;
    }
    if (!result.ok()) return result;
    // Help wins over whatever command was typed, and the positional words are not checked: "foo
    // --help" is help, while "foo" alone is an error. A bad option anywhere has already returned
    // above.
    if (help) {
        result.options.command = AppOptions::Command::Help;
        return result;
    }

    const std::string command = positional.empty() ? "play" : positional[0];
    // How many positional words the command may have, itself included: 1 for play and help, 2 for
    // script and tour.
    size_t expected = 1;
    if (command == "play") {
        result.options.command = AppOptions::Command::Play;
    } else if (command == "help") {
        result.options.command = AppOptions::Command::Help;
    } else if (command == "script") {
        result.options.command = AppOptions::Command::Script;
        if (positional.size() < 2) return result.error = "script wants a FILE to run", result;
        result.options.scriptFile = positional[1];
        expected = 2;
    } else if (command == "tour") {
        result.options.command = AppOptions::Command::Tour;
        if (positional.size() < 2) return result.error = "tour wants a DIR to write the pictures to", result;
        result.options.tourFolder = positional[1];
        expected = 2;
    } else {
        return result.error = "unknown command " + command, result;
    }
    // For "script a b" there are 3 words where 2 are expected, and positional[2], "b", is the one
    // named.
    if (positional.size() > expected) result.error = "unexpected argument " + positional[expected];
    // Can only be checked here, because --record may come before the command it belongs to.
    if (result.ok() && result.options.record && result.options.command != AppOptions::Command::Play)
        result.error = "--record records a session played in the window: brasslock play --record FILE";
    return result;
}

// Written by hand beside the option table and the defaults in AppOptions, so a change there must
// be repeated here; only the default scene's name is taken from its constant.
std::string CommandLine::usage() {
    return "usage: brasslock [play] [options]        the game in a window\n"
           "       brasslock script FILE [options]   the game headless, driven by a play script\n"
           "       brasslock tour DIR [options]      one picture per room, view and menu panel into DIR\n"
           "       brasslock --help\n"
           "options:\n"
           "  --window WxH     the game window's size (default 1280x720)\n"
           "  --fullscreen     the game fills the screen\n"
           "  --record FILE    play: write the session as a play script that replays it (beside it:\n"
           "                   FILE's .args and its start record)\n"
           "  --render         script: draw the frames offscreen, so `screenshot FILE` writes PNGs\n"
           "  --save-dir DIR   where the save store lives (play: the user's data folder,\n"
           "                   $XDG_DATA_HOME/brasslock or ~/.local/share/brasslock;\n"
           "                   script and tour: a new temporary folder, removed afterwards)\n"
           "  --fresh-save     empty the save folder first\n"
           "  --save-from DIR  start from a copy of the saved records in DIR (prepared test saves)\n"
           "  --lang CODE      the device language for a first start (en, de, fr, it, pt, ru, es, …;\n"
           "                   play: the system's, from LC_ALL or LANG; script and tour: en)\n"
           "  --seed N         the seed of the random streams (default 1)\n"
           "  --assets DIR     the assets folder (default: the one built in)\n"
           "  --screen WxH     the virtual screen of a script or tour (default 1280x720)\n"
           "  --time HH:MM:SS  the local time a headless run (or a recorded play) starts at (the date\n"
           "                   is 2026-01-15)\n"
           "  --scene PATH     the scene to load: an asset path, or a .json file (default " +
           std::string(AppOptions::gameScene) + ")\n";
}

}  // namespace bl
