// The record one entry of the hint list carries: the hint key and copies of its two catalogue flags.
#pragma once

#include <string>

namespace bl {

struct HintContent {
    std::string HintName;
    bool hidenState = false;   // listed
    bool lockedState = false;  // unlocked: the page opens without an advertisement
};

}  // namespace bl
