// A service's own record in the save store.
#include "game/services/ServiceRecord.h"

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"

namespace bl {

// Reads and writes one JSON text under a fixed key, without parsing it. A missing record and a
// failed read both come back as empty text, and of the two only the failure is logged.
ServiceRecord::ServiceRecord(std::string folder, std::string key)
    : store_(std::make_unique<SaveStore>(std::move(folder))), key_(std::move(key)) {}

ServiceRecord::~ServiceRecord() = default;

std::string ServiceRecord::load() {
    // Checked first, so a first run without a record returns quietly.
    if (!store_->hasKey(key_)) return "";
    LoadResult result = store_->load(key_);
    if (!result.ok()) {
        Log::error("Service record \"" + key_ + "\" could not be read: " + result.error);
        return "";
    }
    return result.record;
}

bool ServiceRecord::save(const std::string& jsonText) {
    const SaveStatus status = store_->save(key_, jsonText);
    if (!status.ok()) Log::error("Service record \"" + key_ + "\" could not be saved: " + status.error);
    return status.ok();
}

}  // namespace bl
