// A label facing the camera asks for the look rotation of the same heading every frame: the cached answer
// against working it out each time (the floor here is the work the cache saves, so the ratio is what is
// left of it).
#include <benchmark/benchmark.h>

#include "bench/FloorRatio.h"
#include "platform/runtime/maths/LookRotationCache.h"
#include "platform/runtime/maths/Quaternion.h"

namespace {

constexpr int kFrames = 1000;

void BM_LookRotationOfAHeldHeadingAgainstWorkingItOut(benchmark::State& state) {
    platform::Vector3 heading(0.3f, -0.2f, 0.9f);
    benchmark::DoNotOptimize(heading);
    platform::LookRotationCache cache;
    bench::AgainstFloor(
        state,
        [&] {
            for (int frame = 0; frame < kFrames; ++frame) {
                benchmark::DoNotOptimize(cache(heading));
            }
        },
        [&] {
            for (int frame = 0; frame < kFrames; ++frame) {
                benchmark::DoNotOptimize(platform::Quaternion::LookRotation(heading));
            }
        });
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_LookRotationOfAHeldHeadingAgainstWorkingItOut)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
