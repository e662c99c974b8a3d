// Saving a 10 KB record through the save store (on the platform's durable files: fsync'd, with a backup and
// a folder sync) against a bare write, fsync and rename of the same bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/save/SaveRecordReader.h"
#include "engine/save/SaveStore.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/posix/PosixFileSystem.h"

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
    bl::PosixFileSystem disk;
    bl::SaveStore store(folder.path(), &disk);
    const std::string record = tenKilobyteRecord();
    for (auto _ : state) {
        auto status = store.save("gamemodeldata", record);
        if (!status) state.SkipWithError(status.error.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * record.size()));
}
BENCHMARK(SaveStoreSave);

void BareWriteFsyncRename(benchmark::State& state) {
    bl::TemporaryFolder folder("bench");
    const std::string record = tenKilobyteRecord();
    const std::string path = folder.file("gamemodeldata.json");
    const std::string temporary = path + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size()) || ::fsync(fd) != 0)
            state.SkipWithError("write failed");
        ::close(fd);
        std::rename(temporary.c_str(), path.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BareWriteFsyncRename);

}  // namespace

namespace {
void ReaderOnly(benchmark::State& state) {
    const std::string record = tenKilobyteRecord();
    for (auto _ : state) benchmark::DoNotOptimize(bl::SaveRecordReader::read(record));
}
BENCHMARK(ReaderOnly);
}  // namespace
