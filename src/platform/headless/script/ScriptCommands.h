// The registry of play-script lines. The headless platform adds the whole grammar (see
// StandardScriptLines); lines that belong to game code come without a handler until the game module that
// can answer them registers one:
//
//   commands.setHandler("expect trigger", [](ScriptContext& context, const ScriptLine& line) { … });
//   commands.add("expect taps NAME N", handler);   // a new kind of line
//
// A pattern's leading lower-case words are the line's name; the rest are its arguments (see ScriptArg).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/script/ScriptLineKind.h"

namespace bl {

class ScriptContext;

class ScriptCommands {
public:
    ScriptCommands() = default;
    ScriptCommands(const ScriptCommands&) = delete;
    ScriptCommands& operator=(const ScriptCommands&) = delete;

    // Adds a kind of line, or replaces the pattern and handler of the one with the same name.
    ScriptLineKind& add(std::string_view pattern, ScriptHandler handler = {});
    // Gives a known kind of line its handler; false when no line has that name.
    bool setHandler(std::string_view name, ScriptHandler handler);

    const ScriptLineKind* find(std::string_view name) const;
    // The kind whose name is the longest run of the line's first words; nameWords says how many.
    const ScriptLineKind* match(const std::vector<std::string>& words, size_t& nameWords) const;
    // Every usage pattern, in the order added.
    std::vector<std::string> usages() const;

    // Steps that prepare the context before a script's first line (game modules install their checks).
    using StartHook = std::function<void(ScriptContext&)>;
    void addStartHook(StartHook hook) { startHooks_.push_back(std::move(hook)); }
    void prepare(ScriptContext& context) const {
        for (const StartHook& hook : startHooks_) hook(context);
    }

private:
    std::vector<StartHook> startHooks_;
    std::vector<std::unique_ptr<ScriptLineKind>> kinds_;  // stable addresses: parsed lines point at them
};

}  // namespace bl
