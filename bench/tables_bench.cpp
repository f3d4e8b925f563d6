// Reading the game's tables at boot: every table parsed into typed rows, against reading the same files
// and splitting them into lines and cells.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/FloorRatio.h"
#include "game/data/tables/CSV.h"
#include "game/data/tables/ParsingManager.h"
#include "game/data/vocabulary/KeyStore.h"
#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/runtime/records/Enum.h"
#include "platform/runtime/text/Text.h"

namespace {

// The floor: each table's file read, then split into lines and each line into cells.
int ReadAndSplitEveryTable() {
    int cells = 0;
    for (const CSV table : platform::Enum<CSV>::Values()) {
        const auto path = platform::Paths::streamingAssetsPath() / KeyStore::STAGE_DATA_FOLDER /
                          (platform::Enum<CSV>::Name(table) + std::string(KeyStore::CSV_EXTENSION));
        const std::optional<std::string> text = platform::Files::ReadAllText(path);
        for (const std::string_view line : platform::Text::Split(*text, '\n')) {
            cells += static_cast<int>(platform::Text::Split(line, ',').size());
        }
    }
    return cells;
}

void BM_ParseEveryTableAgainstReadAndSplit(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    int cells = 0;
    bench::AgainstFloor(
        state, [] { benchmark::DoNotOptimize(ParsingManager::ParsingSet()); },
        [&] { benchmark::DoNotOptimize(cells = ReadAndSplitEveryTable()); });
    state.counters["cells"] = cells;
}
BENCHMARK(BM_ParseEveryTableAgainstReadAndSplit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
