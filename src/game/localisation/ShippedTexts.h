// Every text the game ships, compiled in: one source per word group, each with the files of the seven languages.
#pragma once

#include <span>

#include "game/localisation/TextSource.h"

namespace bl {

std::span<const GroupSource> shippedTextSources();

}  // namespace bl
