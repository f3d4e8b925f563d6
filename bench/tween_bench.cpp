// One engine frame with 1,000 running tweens: moves, scales and a sequence per object, looping for ever;
// unlinked (0), linked to their object (1), and linked so that they end on deactivation too (2). A link
// should cost nothing that shows in the frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kTweens = 1000;

// Links `tween` to `owner` as the benchmark's argument says.
void Link(platform::Tween tween, platform::GameObject& owner, int64_t link) {
    if (link == 1) {
        tween.SetLink(&owner);
    } else if (link == 2) {
        tween.SetLink(&owner, platform::LinkBehaviour::KillOnDisable);
    }
}

void BM_FrameWithRunningTweens(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    platform::Tweens::SetTweensCapacity(kTweens, kTweens / 10);
    for (int i = 0; i < kTweens; ++i) {
        platform::GameObject& mover = *platform::GameObject::Create("mover");
        platform::Transform& transform = mover.transform();
        const float offset = static_cast<float>(i % 50);
        if (i % 10 == 0) {
            platform::Sequence sequence = platform::Tweens::Sequence();
            sequence.Append(platform::Tweens::DOScale(transform, 1.2f, 1.5f))
                .Append(platform::Tweens::DOScale(transform, 1.0f, 1.5f))
                .SetLoops(-1);
            Link(sequence, mover, state.range(0));
        } else {
            Link(platform::Tweens::DOMove(transform, {offset, 1.0f, -offset}, 1.0f + offset * 0.01f)
                     .SetEase(platform::Ease::InOutSine)
                     .SetLoops(-1, platform::LoopType::Yoyo),
                 mover, state.range(0));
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
BENCHMARK(BM_FrameWithRunningTweens)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
