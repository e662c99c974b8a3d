// The first problem found while one asset is built. Later ones are usually its consequences, so only
// the first is kept and the asset is reported once.
#pragma once

#include <string>

namespace bl {

class BuildProblem {
public:
    void report(std::string text) {
        if (text_.empty()) text_ = text.empty() ? "unknown problem" : std::move(text);
    }
    bool failed() const { return !text_.empty(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace bl
