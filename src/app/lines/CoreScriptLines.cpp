// The game core's play-script lines: `expect trigger KEY true|false` (a room trigger of the live record),
// `expect state STATE` (the top of the game-state stack), `language CODE` (the player picks a language
// in the settings) and `expect text NAME TEXT` (the label NAME, or the first label inside it, shows a text
// containing TEXT: how scripts read the texts of the chosen language). `key back` and `key space` are the
// headless runner's own key presses.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "app/lines/GameScriptLines.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/core/GameState.h"
#include "game/core/RoomLogicKey.h"
#include "game/localisation/Words.h"
#include "platform/headless/script/ScriptCommands.h"
#include "platform/headless/script/ScriptContext.h"
#include "platform/headless/script/ScriptLine.h"

namespace bl {
namespace {

constexpr std::array allStates{GameStates::NoState,    GameStates::RoomState, GameStates::MenuState,
                               GameStates::ShadeState, GameStates::Animation, GameStates::EndGame};

bool isTriggerKey(const std::string& key) {
    return std::any_of(std::begin(RoomLogicKey::All), std::end(RoomLogicKey::All),
                       [&](const char* known) { return key == known; });
}

ScriptOutcome expectTrigger(ScriptContext&, const ScriptLine& line) {
    const std::string& key = line.arg(0);
    const bool wanted = line.arg(1) == "true";
    const bool* stored = GameModel::Instance().GameData.roomTriggers.find(key);
    // A known key missing from an older record reads as false, as the game reads it.
    if (!stored && !isTriggerKey(key)) return ScriptOutcome::failed("there is no room trigger " + key);
    const bool value = stored && *stored;
    if (value == wanted) return ScriptOutcome::done();
    return ScriptOutcome::mismatch(key + " " + line.arg(1), key + (value ? " true" : " false"));
}

ScriptOutcome expectState(ScriptContext&, const ScriptLine& line) {
    const std::string& wanted = line.arg(0);
    const auto known = std::find_if(allStates.begin(), allStates.end(),
                                    [&](GameStates state) { return wanted == gameStateName(state); });
    if (known == allStates.end()) {
        std::string names;
        for (GameStates state : allStates) names += (names.empty() ? "" : ", ") + std::string(gameStateName(state));
        return ScriptOutcome::failed("no game state is called " + wanted + " (there are " + names + ")");
    }
    const char* current = gameStateName(GameState::CurrentState());
    if (wanted == current) return ScriptOutcome::done();
    return ScriptOutcome::mismatch(wanted, current);
}

// The grammar admits only the seven codes, each of which the device-language rule maps to its language.
ScriptOutcome language(ScriptContext&, const ScriptLine& line) {
    GameModel::Instance().SetCurrentLanguage(static_cast<int>(Words::GetSystemLang(line.arg(0))));
    return ScriptOutcome::done();
}

ScriptOutcome expectText(ScriptContext& context, const ScriptLine& line) {
    const std::string& name = line.arg(0);
    const Node* node = context.findObject(name);
    if (!node) return ScriptOutcome::failed("no object named \"" + name + "\"");
    const Text* label = node->getComponent<Text>();
    if (!label) label = node->getComponentInChildren<Text>(true);
    if (!label) return ScriptOutcome::failed("\"" + name + "\" has no text label");
    if (label->text().find(line.arg(1)) != std::string::npos) return ScriptOutcome::done();
    return ScriptOutcome::mismatch("\"" + name + "\" showing \"" + line.arg(1) + "\"", "\"" + label->text() + "\"");
}

}  // namespace

void addCoreScriptLines(ScriptCommands& commands) {
    commands.setHandler("expect trigger", expectTrigger);
    commands.setHandler("expect state", expectState);
    commands.setHandler("language", language);
    commands.add("expect text NAME TEXT", expectText);
}

}  // namespace bl
