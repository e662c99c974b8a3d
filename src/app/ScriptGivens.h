// `given …` lines at the top of a play script: the game starts from a new game with these changes
// (a trigger set, an item held, free points, an arcade score), written as the saved record before launch,
// so a room test says only what differs from a new game.
#pragma once

#include <string>

namespace bl {

class PlayScript;
class ScriptCommands;

void addGivenScriptLines(ScriptCommands& commands);

// Writes the record into saveFolder when the script has `given` lines, over the record already there
// (a --save-from folder) or a new game's. "" when that went well (or there was nothing to do), else why not.
std::string applyGivens(const PlayScript& script, const std::string& saveFolder, const std::string& deviceLanguage);

}  // namespace bl
