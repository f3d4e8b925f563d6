// The saves' write path against its floor, a single atomic write with one flush of the file and one of
// the folder: the save of one changed record (its previous copy kept on the way, as a start's first save
// does), and the save of a record whose text did not change, which should cost next to nothing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/FloorRatio.h"
#include "bench/Scratch.h"
#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/RecordFile.h"

namespace {

namespace fs = std::filesystem;

// About the size of a stage record.
std::string RecordText(int version) {
    return "ok " + std::to_string(version) + std::string(1500, 'x');
}

fs::path Folder() {
    const fs::path folder = bench::Scratch("bench-saves");
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void BM_SaveOneChangedRecord(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    const fs::path folder = Folder();
    const platform::RecordFile record(folder / "Stage1_SaveData.json");
    const fs::path plain = folder / "plain.json";
    int version = 0;
    bench::AgainstFloor(
        state,
        [&] {
            // Each save is a start's first: the process forgets what it wrote, so the copy is kept again.
            platform::RecordFile::ForgetWrites();
            record.Load();
            record.Save(RecordText(++version));
        },
        [&] { platform::Files::WriteAllText(plain, RecordText(version)); });
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveOneChangedRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveAnUnchangedRecord(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    const fs::path folder = Folder();
    const platform::RecordFile record(folder / "Stage1_SaveData.json");
    const fs::path plain = folder / "plain.json";
    record.Save(RecordText(1));
    bench::AgainstFloor(
        state, [&] { record.Save(RecordText(1)); },
        [&] { platform::Files::WriteAllText(plain, RecordText(1)); });
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveAnUnchangedRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
