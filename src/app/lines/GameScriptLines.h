// The play-script lines that game code answers ("expect trigger", "slot", "expect panel", …). Each game
// module fills its own lines in its own file here.
#pragma once

namespace bl {

class ScriptCommands;

void addCoreScriptLines(ScriptCommands& commands);       // expect trigger, expect state, language, key back
void addAudioScriptLines(ScriptCommands& commands);      // expect sound
void addRoomScriptLines(ScriptCommands& commands);       // expect room, expect view; the current room for tap
void addInventoryScriptLines(ScriptCommands& commands);  // slot, expect item, expect no-item, expect selected
void addInterfaceScriptLines(ScriptCommands& commands);  // expect panel
void addMessageScriptLines(ScriptCommands& commands);    // expect message
void addServiceScriptLines(ScriptCommands& commands);    // ad, consent
void addSweepScriptLine(ScriptCommands& commands);       // sweep: every object of the room answers

inline void addGameScriptLines(ScriptCommands& commands) {
    addCoreScriptLines(commands);
    addAudioScriptLines(commands);
    addRoomScriptLines(commands);
    addInventoryScriptLines(commands);
    addInterfaceScriptLines(commands);
    addMessageScriptLines(commands);
    addServiceScriptLines(commands);
    addSweepScriptLine(commands);
}

}  // namespace bl
