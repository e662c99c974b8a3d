#include "app/lines/GameScriptLines.h"
#include "platform/headless/script/ScriptCommands.h"

namespace bl {

void addMessageScriptLines(ScriptCommands&) {}

}  // namespace bl
