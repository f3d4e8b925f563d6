// Tearing down a scene of 100 to 3,000 roots, each with a behaviour, against creating them: the ratio and
// the time per root should stay flat as the scene grows.
#include <benchmark/benchmark.h>

#include "bench/FloorRatio.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/scenes/World.h"

namespace {

// A behaviour with its own disable and destroy hooks, as scene objects have.
class Hooked : public platform::Behaviour {
public:
    int calls = 0;
    void OnDisable() override { ++calls; }
    void OnDestroy() override { ++calls; }
};

void CreateRoots(int count) {
    for (int i = 0; i < count; ++i) {
        platform::GameObject::Create("root")->AddComponent<Hooked>();
    }
}

void BM_SceneTeardownAgainstCreatingTheRoots(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    const auto roots = static_cast<int>(state.range(0));
    platform::Engine engine;
    platform::World& world = engine.world();
    // Each teardown takes the roots the floor made in the iteration before.
    CreateRoots(roots);
    bench::AgainstFloor(
        state,
        [&] {
            world.DestroyScene(platform::SceneManager::GetActiveScene());
            world.FlushDestroys();
        },
        [&] { CreateRoots(roots); });
    const double perRoot = state.counters["floor_us"] * state.counters["ratio"] * 1000.0 / roots;
    state.counters["teardown_ns_per_root"] = perRoot;
    state.counters["roots"] = roots;
}
BENCHMARK(BM_SceneTeardownAgainstCreatingTheRoots)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
