// What a save-store call tells its caller: success, or a message that says what went wrong.
#pragma once

#include <string>
#include <utility>

namespace bl {

struct SaveStatus {
    std::string error;  // empty when the call worked

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
    static SaveStatus success() { return {}; }
    static SaveStatus failure(std::string message) { return {std::move(message)}; }
};

// A loaded record (its JSON text), or why there is none.
struct LoadResult {
    std::string record;
    std::string error;

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
    static LoadResult success(std::string record) { return {std::move(record), {}}; }
    static LoadResult failure(std::string message) { return {{}, std::move(message)}; }
};

}  // namespace bl
