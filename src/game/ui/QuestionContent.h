// What the question dialog shows: a message, one or two button labels (already localised) and the actions
// run after the answer. An empty NoName means a single confirmation button labelled YesName.
#pragma once

#include <functional>
#include <string>

namespace bl {

struct QuestionContent {
    std::string Message;
    std::string YesName;
    std::string NoName;
    std::function<void()> YesCallback;
    std::function<void()> NoCallback;
};

}  // namespace bl
