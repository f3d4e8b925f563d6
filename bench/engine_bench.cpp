// One engine frame with 2,000 updating behaviours, one with 2,000 waiting tasks (unbound, 0, or bound to
// their behaviour, 1: a binding should cost nothing that shows), and a scene load of 2,000 objects.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/FloorRatio.h"
#include "bench/Scratch.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/TypeRegistry.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/core/tasks/Tasks.h"

namespace {

constexpr int kObjects = 2000;

// Does one small rotation per Update, so a frame of many spinners measures mostly the engine's
// cost of reaching them. Its serialized field gives the scene load a value to read for each
// component.
class Spinner : public platform::Behaviour {
public:
    float speed = 90.0f;
    void Serialize(platform::FieldVisitor& visitor) override { visitor.Field("speed", speed); }
    void Update() override { transform().Rotate({0.0f, speed * platform::Time::deltaTime(), 0.0f}); }
};

void BM_FrameWithUpdatingBehaviours(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    for (int i = 0; i < kObjects; ++i) {
        platform::GameObject::Create("spinner")->AddComponent<Spinner>();
    }
    // The first frame runs untimed, which keeps the work done once for new objects out of the
    // measurement.
    engine.Tick();
    for (auto _ : state) {
        engine.Tick();
    }
    state.counters["behaviours"] = kObjects;
    // A rate divides the count by the measured time, and the inversion turns it into seconds per
    // behaviour and frame: 1,000 iterations make 2,000,000 updates, and if they took 0.2 s the
    // counter shows 100 ns.
    state.counters["per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingBehaviours)->Unit(benchmark::kMicrosecond);

// A pool's objects wait disabled, most of them before their first frame: they should cost a frame
// nothing. The floor is one bare virtual call per pooled object, the least a scan of them could cost.
void BM_FrameWithPooledBehaviours(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    std::vector<Spinner*> pooled;
    for (int i = 0; i < kObjects; ++i) {
        auto* spinner = platform::GameObject::Create("pooled")->AddComponent<Spinner>();
        // Disabled before the first Tick, so no frame ever runs with these spinners enabled.
        spinner->set_enabled(false);
        pooled.push_back(spinner);
    }
    engine.Tick();
    bench::AgainstFloor(
        state, [&] { engine.Tick(); },
        [&] {
            for (Spinner* spinner : pooled) {
                // Spinner does not override OnGUI, so this reaches the inherited body and costs
                // little beyond the call itself.
                spinner->OnGUI();
            }
            benchmark::ClobberMemory();
        });
    state.counters["pooled"] = kObjects;
}
BENCHMARK(BM_FrameWithPooledBehaviours)->Unit(benchmark::kMicrosecond);

// Waits a frame at a time, for ever.
platform::Task<void> Pacing() {
    // Never finishes, so each task is still waiting when the next timed frame begins, however many
    // iterations the benchmark chooses.
    for (;;) {
        co_await platform::Tasks::NextFrame();
    }
}

void BM_FrameWithWaitingTasks(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    for (int i = 0; i < kObjects; ++i) {
        // Both arguments create the same hosts, although the unbound tasks do not use theirs. The
        // two runs then differ in the binding alone and not in the number of objects.
        auto* host = platform::GameObject::Create("host")->AddComponent<platform::Behaviour>();
        const platform::Task<void> task =
            state.range(0) == 1
                ? host->StartTask([] { return Pacing(); }, platform::TaskLifetime::UntilDisabled)
                : Pacing();
        // Nothing awaits the task, and the local handle goes out of scope at the end of this pass.
        task.Forget();
    }
    engine.Tick();
    for (auto _ : state) {
        engine.Tick();
    }
    state.counters["tasks"] = kObjects;
}
BENCHMARK(BM_FrameWithWaitingTasks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SceneLoad(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    // The name must equal the "type" written into the scene below, and must be registered before
    // the scene is loaded.
    platform::TypeRegistry::Register<Spinner>("Bench.Spinner");
    const auto assets = bench::Scratch("bench-assets");
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < kObjects; ++i) {
        // In this JSON library a braced list of pairs that each start with a string becomes an
        // object, and other lists become arrays. Object 3 is thus named "object3", has the
        // position [3, 0, 0] and holds an array of one component whose speed is 3.
        objects.push_back({{"name", "object" + std::to_string(i)},
                           {"position", {i, 0, 0}},
                           {"components", {{{"type", "Bench.Spinner"}, {"fields", {{"speed", i}}}}}}});
    }
    // The file's base name is the scene name that LoadNow is given in the loop.
    platform::Files::WriteAllText(assets / "Scenes" / "Bench.json",
                                  nlohmann::json{{"objects", objects}}.dump());
    platform::Paths::SetAssetsPath(assets);
    platform::Engine engine;
    for (auto _ : state) {
        engine.scenes().LoadNow("Bench");
        // Part of the timed work: objects that a load leaves marked for destruction are removed in
        // the same iteration, so they do not pile up from one load to the next.
        engine.world().FlushDestroys();
    }
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kObjects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(assets);
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
