// Saving a 10 KB record through the save store against a bare write, flush and rename of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/save/SaveRecordReader.h"
#include "engine/save/SaveStore.h"
#include "platform/headless/TemporaryFolder.h"

namespace {

// A record shaped like the game's: settings, then long ordered maps of flags.
std::string tenKilobyteRecord() {
    nlohmann::ordered_json record;
    record["soundState"] = true;
    record["currentRoom"] = "WorkshopRoom";
    for (int i = 0; record.dump().size() < 10 * 1024; ++i) {
        record["hintBlockList"]["HintNumber" + std::to_string(i)] = {true, i % 2 == 0};
        record["roomTriggers"]["TriggerNumber" + std::to_string(i)] = i % 3 == 0;
    }
    return record.dump();
}

void SaveStoreSave(benchmark::State& state) {
    bl::TemporaryFolder folder("bench");
    bl::SaveStore store(folder.path());
    const std::string record = tenKilobyteRecord();
    for (auto _ : state) {
        auto status = store.save("gamemodeldata", record);
        if (!status) state.SkipWithError(status.error.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * record.size()));
}
BENCHMARK(SaveStoreSave);

void BareWriteFlushRename(benchmark::State& state) {
    bl::TemporaryFolder folder("bench");
    const std::string record = tenKilobyteRecord();
    const std::string path = folder.file("gamemodeldata.json");
    const std::string temporary = path + ".tmp";
    for (auto _ : state) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(record.data(), static_cast<std::streamsize>(record.size()));
        out.flush();
        out.close();
        std::rename(temporary.c_str(), path.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BareWriteFlushRename);

}  // namespace

namespace {
void ReaderOnly(benchmark::State& state) {
    const std::string record = tenKilobyteRecord();
    for (auto _ : state) benchmark::DoNotOptimize(bl::SaveRecordReader::read(record));
}
BENCHMARK(ReaderOnly);
}  // namespace
