// Reads an animator controller from its JSON form (the format is described in README.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace bl {

// The controller, or none with the first problem found in error (where it is and what is wrong).
std::shared_ptr<const AnimatorController> parseAnimatorController(std::string_view json, std::string& error);

}  // namespace bl
