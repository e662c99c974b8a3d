// The whole play-script grammar. Lines the headless platform can run itself get their handlers here
// (fingers, keys, time, settle, screenshots, the engine log); the rest belong to game code and answer
// "not available yet" until a game module gives them a handler through ScriptCommands::setHandler.
#pragma once

namespace bl {

class ScriptCommands;

void addStandardScriptLines(ScriptCommands& commands);

}  // namespace bl
