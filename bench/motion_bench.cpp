// One engine frame with 1,000 framework tweens looping on the job runner (positions, scales and colours),
// the pass the runner makes every frame in a steady state, which allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/util/tween/EaseUtil.h"
#include "framework/util/tween/TweenUtil.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/renderers/Material.h"

namespace {

// Times tweening at two levels: whole engine ticks while looping tweens run, and direct calls to
// the ease functions. The frame benchmark starts its tweens before the timed loop, which then only
// ticks the engine; the ease benchmark needs no engine or objects.
constexpr int kTweens = 1000;

using Orrivane::Util::EaseType;
using Orrivane::Util::EaseUtil;
using Orrivane::Util::TweenUtil;

void BM_FrameWithLoopingFrameworkTweens(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    auto material = std::make_shared<platform::Material>();
    for (int i = 0; i < kTweens; ++i) {
        platform::Transform& transform = platform::GameObject::Create("mover")->transform();
        // Cycles through 0 to 49, so durations spread from 1.0 to 1.49 s and the loops don't all
        // turn in the same frame; i = 7 gives 1.07 s and the target (7, 1, -7).
        const float offset = static_cast<float>(i % 50);
        TweenUtil::Params args(TweenUtil::TimeType::Scale);
        args.isYoyo = true;
        args.secDuration = 1.0 + offset * 0.01;
        args.timeModular = EaseUtil::Functions[static_cast<int>(EaseType::SineOut)];
        // Of 1,000 tweens, 100 recolour the one shared material, 400 scale and 500 move their own
        // transform.
        if (i % 10 == 0) {
            TweenUtil::LoopColor(material, platform::Color::red(), args);
        } else if (i % 2 == 0) {
            TweenUtil::LoopScale(&transform, platform::Vector3{1.2f, 1.2f, 1.2f}, args);
        } else {
            TweenUtil::LoopPosition(&transform, platform::Vector3{offset, 1.0f, -offset}, args);
        }
    }
    // Keeps the first frame after setup out of the timing.
    engine.Tick();
    for (auto _ : state) {
        engine.Tick();
    }
    state.counters["tweens"] = kTweens;
    // Inverted rate: elapsed time over frames times tweens, so a 50 us frame reads as 50 ns.
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_FrameWithLoopingFrameworkTweens)->Unit(benchmark::kMicrosecond);

// Every ease evaluated across the unit interval.
void BM_EaseTable(benchmark::State& state) {
    float sum = 0.0f;
    for (auto _ : state) {
        for (const EaseUtil::Function ease : EaseUtil::Functions) {
            for (int i = 0; i <= 100; ++i) {
                sum += ease(static_cast<float>(i) * 0.01f);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    // Per iteration; 101 because i runs from 0 to 100 inclusive, covering both ends.
    state.counters["evaluations"] = 21 * 101;
}

BENCHMARK(BM_EaseTable);

}  // namespace

BENCHMARK_MAIN();
