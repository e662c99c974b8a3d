/*
 * Turns the `given` lines at the top of a play script into a saved record before the game
 * launches. The patterns are registered with a handler that does nothing, so the parser accepts
 * the lines and the run passes over them. The real work is in applyGivens, which checks their
 * position, picks a starting record, changes it line by line in memory and writes it once.
 */
#include "app/ScriptGivens.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/core/GameModel.h"
#include "game/core/RoomLogicKey.h"
#include "game/inventory/ResourcesModel.h"
#include "platform/headless/script/PlayScript.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptLine.h"
#include "platform/headless/script/ScriptLineKind.h"

namespace bl {
namespace {

constexpr std::string_view GIVEN = "given";

bool isGiven(const ScriptLine& line) { return line.kind && line.kind->name.starts_with(GIVEN); }

std::string where(const ScriptLine& line) { return "line " + std::to_string(line.number) + ": "; }

// One line into the record; "" or what is wrong with it.
std::string give(GameModelData& record, const ScriptLine& line) {
    // Reads the kind unchecked: applyGivens passes only lines that isGiven accepted, and those
    // have one.
    const std::string& what = line.kind->name;
    if (what == "given trigger") {
        const auto& keys = RoomLogicKey::All;
        if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return line.arg(0) == key; }))
            return where(line) + "no room trigger is called \"" + line.arg(0) + "\"";
        record.roomTriggers.set(line.arg(0), line.arg(1) == "true");
    } else if (what == "given item") {
        const auto& items = ResourcesModel::ITEM_NAMES;
        if (std::find(items.begin(), items.end(), line.arg(0)) == items.end())
            return where(line) + "no item is called \"" + line.arg(0) + "\"";
        // The list may come from a prepared save, so an item already held there is refused as
        // well.
        if (std::find(record.inventoryList.begin(), record.inventoryList.end(), line.arg(0)) !=
            record.inventoryList.end())
            return where(line) + "\"" + line.arg(0) + "\" is given twice";
        // Tested before adding: with eight items held the ninth goes in, with nine the line is
        // refused.
        if (record.inventoryList.size() >= 9) return where(line) + "the inventory holds nine items at most";
        record.inventoryList.push_back(line.arg(0));
    } else if (what == "given points") {
        if (line.value(0) > 10) return where(line) + "the «Free Tool» counts 10 points at most";
        record.freeToolPoints = static_cast<int>(line.value(0));
    } else if (what == "given score") {
        // Capped before the cast, since converting a double too large for int is undefined; 5e9 is
        // stored as 1000000000.
        record.polybiusBestScore = static_cast<int>(std::min(line.value(0), 1e9));
    }
    return {};
}

}  // namespace

void addGivenScriptLines(ScriptCommands& commands) {
    // Applied before launch; at run time they have nothing left to do.
    const ScriptHandler applied = [](ScriptContext&, const ScriptLine&) { return ScriptOutcome::done(); };
    for (const char* pattern : {"given trigger KEY true|false", "given item ITEM", "given points N", "given score N"})
        commands.add(pattern, applied);
}

std::string applyGivens(const PlayScript& script, const std::string& saveFolder, const std::string& deviceLanguage) {
    const auto& lines = script.lines();
    const auto firstOther = std::find_if(lines.begin(), lines.end(), [](const ScriptLine& l) { return !isGiven(l); });
    // Looks for a `given` line after the first other line: in given, other, given, the third is
    // reported.
    if (const auto late = std::find_if(firstOther, lines.end(), isGiven); late != lines.end())
        return where(*late) + "`given` lines go at the top of the script, before any other line";
    // No `given` lines, or an empty script: the save folder is left untouched.
    if (firstOther == lines.begin()) return {};

    namespace fs = std::filesystem;
    const fs::path file = fs::path(saveFolder) / (std::string(GameModel::SAVE_KEY) + ".json");
    GameModelData record = GameModel::NewGameData(deviceLanguage);
    // A record already in the folder replaces the new game's; one that cannot be read stops the
    // run and is not overwritten.
    if (std::ifstream in(file, std::ios::binary); in) {
        std::stringstream text;
        text << in.rdbuf();
        GameModelData::ReadReport report;
        auto saved = GameModelData::fromJson(text.str(), record, &report);
        if (!saved) return "the prepared record " + file.string() + " cannot be read: " + report.error;
        record = std::move(*saved);
    }
    // The first wrong line returns before the file is opened for writing, so no half-applied
    // record is left.
    for (auto line = lines.begin(); line != firstOther; ++line)
        if (std::string wrong = give(record, *line); !wrong.empty()) return wrong;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << record.toJson();
    // Closed before the check, so a failure while flushing the last bytes is caught too.
    out.close();
    if (!out) return "cannot write the prepared record " + file.string();
    return {};
}

}  // namespace bl
