// Checks the bytes of a save file: a record is one whole JSON object in UTF-8. Nothing is half-read:
// either every byte is a valid record or the caller gets what is wrong and where.
#pragma once

#include <string_view>

#include "engine/save/SaveStatus.h"

namespace bl {

class SaveRecordReader {
public:
    // Deeper nesting than this is refused; the records the game writes are a few levels deep.
    static constexpr int maxDepth = 100;

    // The record text (the bytes as they are) when valid, else the reason.
    static LoadResult read(std::string_view bytes);
};

}  // namespace bl
