// What running one play-script line came to.
#pragma once

#include <string>
#include <utility>

namespace bl {

struct ScriptOutcome {
    enum class Status { Done, Failed, NotAvailable };

    Status status = Status::Done;
    std::string message;   // what went wrong, for an action
    std::string expected;  // for an expectation: what the line wanted…
    std::string found;     // …and what there was

    static ScriptOutcome done() { return {}; }
    static ScriptOutcome failed(std::string message) { return {Status::Failed, std::move(message), {}, {}}; }
    static ScriptOutcome mismatch(std::string expected, std::string found) {
        return {Status::Failed, {}, std::move(expected), std::move(found)};
    }
    static ScriptOutcome notAvailable() { return {Status::NotAvailable, {}, {}, {}}; }
};

}  // namespace bl
