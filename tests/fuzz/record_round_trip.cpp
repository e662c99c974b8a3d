// Fuzzes the game's record reader: whatever a save file holds, reading it never crashes or hangs, what it
// reads keeps every field in range, and writing it and reading it back gives the same record, needing no
// further correction and passing the save store's own check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/save/SaveRecordReader.h"
#include "game/core/GameModelData.h"

namespace {

bl::GameModelData defaults() {
    bl::GameModelData d;
    d.soundState = d.musicState = d.graphicsState = true;
    d.currentLanguage = 3;
    d.hintBlockList.set("TutorialHint", {true, true});
    d.roomTriggers.set("FirstStartGame", false);
    return d;
}

bool inRange(const bl::GameModelData& d) {
    const std::set<std::string> distinct(d.inventoryList.begin(), d.inventoryList.end());
    return d.freeToolPoints >= 0 && d.freeToolPoints <= bl::GameModelData::maxFreeToolPoints &&
           d.currentLanguage >= 0 && d.currentLanguage <= 6 && d.polybiusBestScore >= 0 &&
           d.inventoryList.size() <= bl::GameModelData::maxInventoryItems && distinct.size() == d.inventoryList.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bl::GameModelData fallback = defaults();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto record = bl::GameModelData::fromJson(text, fallback);
    if (!record) return 0;
    if (!inRange(*record)) std::abort();

    const std::string written = record->toJson();
    if (!bl::SaveRecordReader::read(written)) std::abort();
    bl::GameModelData::ReadReport report;
    const auto again = bl::GameModelData::fromJson(written, fallback, &report);
    if (!again || !(*again == *record) || !report.corrections.empty()) std::abort();
    if (again->toJson() != written) std::abort();
    return 0;
}
