#pragma once

#include <chrono>

#include <benchmark/benchmark.h>

namespace bench {

// Times `subject` and its floor (the least the same work could cost) in turn, in each iteration of the
// same run, so that the ratio between them holds on any machine and under any load: "ratio" is the
// subject's time over the floor's, "floor_us" the floor's time per iteration.
template <typename Subject, typename Floor>
void AgainstFloor(benchmark::State& state, Subject&& subject, Floor&& floor) {
    using Clock = std::chrono::steady_clock;
    Clock::duration subjectTime{};
    Clock::duration floorTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        subject();
        const Clock::time_point between = Clock::now();
        floor();
        floorTime += Clock::now() - between;
        subjectTime += between - start;
    }
    const double floorSeconds = std::chrono::duration<double>(floorTime).count();
    const double subjectSeconds = std::chrono::duration<double>(subjectTime).count();
    state.counters["ratio"] = floorSeconds > 0.0 ? subjectSeconds / floorSeconds : 0.0;
    state.counters["floor_us"] = floorSeconds * 1e6 / static_cast<double>(state.iterations());
}

}  // namespace bench
