// Runs game code so that an exception is logged as an error and the frame goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace bl {

template <class F>
void safeCall(std::string_view where, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::error(std::string("Exception in ") + std::string(where) + ": " + e.what());
    } catch (...) {
        Log::error(std::string("Exception in ") + std::string(where));
    }
}

}  // namespace bl
