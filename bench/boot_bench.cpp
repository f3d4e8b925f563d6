// A first start of the game, from the scene "Loader" to a playable Stage1, on the virtual clock: the
// longest frame of the boot against the frame budget of 60 frames a second ("ratio"), and the wall time of
// the whole boot; beside each, the processor time it took, which a loaded machine does not stretch (what
// is left of the wall time is waiting, for the disk mostly). A frame's processor time is the main thread's,
// the one a frame holds up; the boot's is the whole process's, worker threads included ("boot_cpu_ms"),
// and the main thread's alone ("boot_main_cpu_ms": what the boot's wall time is made of once the waits
// are taken out). Each boot runs in a process of its own, as a start of the game does; the counters are
// those of the last one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "bench/GameProcess.h"
#include "bench/InChild.h"
#include "bench/Scratch.h"
#include "game/data/loading/SceneChanger.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Paths.h"

namespace {

using Clock = std::chrono::steady_clock;
// A frame at 60 frames a second.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
constexpr int kBootFrames = 60 * 30;

// What one boot measured.
struct Boot {
    double longestFrameMs = 0.0;
    double longestFrameCpuMs = 0.0;
    double bootMs = 0.0;
    double bootCpuMs = 0.0;
    double bootMainCpuMs = 0.0;
    int frames = 0;
};

// The processor time the boot's process has taken so far, on every thread.
double ProcessCpuMs() {
    return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

// The clock `clock` read through `gettime` (clock_gettime, whose time structure it deduces), in
// milliseconds.
template <typename Time>
double ReadClockMs(int (*gettime)(clockid_t, Time*), clockid_t clock) {
    Time now{};
    gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

// The processor time this thread has taken so far, to the nanosecond: the kernel's scheduler counts it
// up to the moment of the call (its per-thread file and the process's usage advance by whole ticks only,
// and reading a file twice a frame was a share of the boot's wall time).
double ThreadCpuMs() {
    return ReadClockMs(&clock_gettime, CLOCK_THREAD_CPUTIME_ID);
}

// Boots in this process, from the scene "Loader" until Stage1 is playable.
Boot BootHere() {
    bench::PrepareGameProcess();
    Boot boot;
    platform::Engine engine;
    const Clock::time_point begin = Clock::now();
    const double beginCpu = ProcessCpuMs();
    const double beginMainCpu = ThreadCpuMs();
    engine.scenes().LoadNow("Loader");
    while (boot.frames < kBootFrames &&
           !(platform::SceneManager::GetActiveScene().name() == "Stage1" && SceneChanger::IsReadyMove)) {
        const Clock::time_point start = Clock::now();
        const double startCpu = ThreadCpuMs();
        engine.Tick();
        boot.longestFrameCpuMs = std::max(boot.longestFrameCpuMs, ThreadCpuMs() - startCpu);
        boot.longestFrameMs = std::max(
            boot.longestFrameMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ++boot.frames;
    }
    boot.bootMs = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    boot.bootCpuMs = ProcessCpuMs() - beginCpu;
    boot.bootMainCpuMs = ThreadCpuMs() - beginMainCpu;
    return boot;
}

// Argument 0: a first start, which writes every save with its defaults; 1: a start over the saves a
// first start left, as a returning player's is.
void BM_BootToPlayableStage1(benchmark::State& state) {
    const auto data = bench::Scratch("bench-boot");
    platform::Paths::SetPersistentDataPath(data);
    Boot boot;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        if (state.range(0) == 1) {
            bench::InChild(BootHere);
        }
        state.ResumeTiming();
        boot = bench::InChild(BootHere);
    }
    state.counters["longest_frame_ms"] = boot.longestFrameMs;
    state.counters["longest_frame_cpu_ms"] = boot.longestFrameCpuMs;
    state.counters["ratio"] = boot.longestFrameMs / kFrameBudgetMs;
    state.counters["boot_ms"] = boot.bootMs;
    state.counters["boot_cpu_ms"] = boot.bootCpuMs;
    state.counters["boot_main_cpu_ms"] = boot.bootMainCpuMs;
    state.counters["frames"] = boot.frames;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BootToPlayableStage1)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
