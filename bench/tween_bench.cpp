// One engine frame with 1,000 running tweens: moves, scales and a sequence per object, looping for ever.
#include <benchmark/benchmark.h>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kTweens = 1000;

void BM_FrameWithRunningTweens(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    platform::Tweens::SetTweensCapacity(kTweens, kTweens / 10);
    for (int i = 0; i < kTweens; ++i) {
        platform::Transform& transform = platform::GameObject::Create("mover")->transform();
        const float offset = static_cast<float>(i % 50);
        if (i % 10 == 0) {
            platform::Tweens::Sequence()
                .Append(platform::Tweens::DOScale(transform, 1.2f, 1.5f))
                .Append(platform::Tweens::DOScale(transform, 1.0f, 1.5f))
                .SetLoops(-1);
        } else {
            platform::Tweens::DOMove(transform, {offset, 1.0f, -offset}, 1.0f + offset * 0.01f)
                .SetEase(platform::Ease::InOutSine)
                .SetLoops(-1, platform::LoopType::Yoyo);
        }
    }
    engine.Tick();
    for (auto _ : state) {
        engine.Tick();
    }
    state.counters["tweens"] = kTweens;
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithRunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
