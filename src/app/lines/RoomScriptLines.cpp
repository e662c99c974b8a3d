#include "app/lines/GameScriptLines.h"
#include "platform/headless/script/ScriptCommands.h"

namespace bl {

void addRoomScriptLines(ScriptCommands&) {}

}  // namespace bl
