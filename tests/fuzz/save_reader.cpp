// Fuzzes the save-record reader against the game's own JSON parser: it never crashes or hangs, and it
// accepts exactly the texts that parse as one JSON object, so a record that passes the store never fails
// later in the game model and no valid record is refused. Two deliberate differences: nesting deeper
// than the reader's limit, and NUL bytes, where the parser stops reading and the reader sees a
// damaged file (a half-written file on some file systems ends in zeros).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Compiled into this target (not only taken from bl_engine) so that libFuzzer sees its coverage.
#include "engine/save/SaveRecordReader.cpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bl::LoadResult result = bl::SaveRecordReader::read(bytes);
    if (result && result.record != bytes) std::abort();
    if (result.error.find("nested deeper") != std::string::npos) return 0;

    const auto parsed = nlohmann::ordered_json::parse(bytes, nullptr, false);
    const bool parsesAsObject = !parsed.is_discarded() && parsed.is_object();
    if (result.ok() && !parsesAsObject) std::abort();
    if (parsesAsObject && !result.ok() && bytes.find('\0') == std::string_view::npos) std::abort();
    return 0;
}
