// Tearing down a scene of 100 to 3,000 roots, each with a behaviour, against creating them: the ratio and
// the time per root should stay flat as the scene grows, also when every behaviour runs a routine. And the
// build of Stage1's objects from its parsed file, against parsing that file (the load's longest frame), and
// of every shipped template's objects against parsing theirs (the pool's loads); and
// the copy of a pooled template (Instantiate) against writing it and building the entry back, the way
// copies used to be made.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/FloorRatio.h"
#include "bench/GameProcess.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/scenes/Resources.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/scenes/SceneSerializer.h"
#include "platform/core/scenes/World.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace {

// A behaviour with its own disable and destroy hooks, as scene objects have.
class Hooked : public platform::Behaviour {
public:
    int calls = 0;
    void OnDisable() override { ++calls; }
    void OnDestroy() override { ++calls; }
};

platform::Routine Waiting() {
    for (;;) {
        co_await platform::NextFrame{};
    }
}

// `running` gives each root's behaviour a routine that runs until the behaviour is torn down.
void CreateRoots(int count, bool running) {
    for (int i = 0; i < count; ++i) {
        Hooked* hooked = platform::GameObject::Create("root")->AddComponent<Hooked>();
        if (running) {
            hooked->StartCoroutine(Waiting());
        }
    }
}

void Teardown(benchmark::State& state, bool running) {
    platform::Log::SetConsoleOutput(false);
    const auto roots = static_cast<int>(state.range(0));
    platform::Engine engine;
    platform::World& world = engine.world();
    // Each teardown takes the roots the floor made in the iteration before.
    CreateRoots(roots, running);
    bench::AgainstFloor(
        state,
        [&] {
            world.DestroyScene(platform::SceneManager::GetActiveScene());
            world.FlushDestroys();
            // The frame after: the ended routines are let go.
            engine.routines().ResumeFrame();
        },
        [&] { CreateRoots(roots, running); });
    const double perRoot = state.counters["floor_us"] * state.counters["ratio"] * 1000.0 / roots;
    state.counters["teardown_ns_per_root"] = perRoot;
    state.counters["roots"] = roots;
}

void BM_SceneTeardownAgainstCreatingTheRoots(benchmark::State& state) {
    Teardown(state, false);
}

void BM_SceneTeardownOfRunningRoutinesAgainstCreatingThem(benchmark::State& state) {
    Teardown(state, true);
}

// Building Stage1's objects (detached: no hooks run) from the parsed file, against parsing the file's text;
// the objects are torn down between iterations, untimed.
void BM_StageSceneBuildAgainstParsingIt(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    bench::PrepareGameProcess();
    platform::Engine engine;
    const std::string text =
        platform::Files::ReadAllText(platform::Paths::assetsPath() / "Scenes" / "Stage1.json").value_or("");
    const nlohmann::json file = nlohmann::json::parse(text);
    Clock::duration buildTime{};
    Clock::duration parseTime{};
    std::size_t objects = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::vector<platform::GameObject*> roots =
            platform::SceneSerializer::Build(engine.world(), file.at("objects"), "Stage1");
        const Clock::time_point built = Clock::now();
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
        parseTime += Clock::now() - built;
        buildTime += built - start;
        objects = roots.size();
        for (platform::GameObject* root : roots) {
            engine.world().DestroyImmediate(*root);
        }
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(buildTime) / std::chrono::duration<double>(parseTime);
    state.counters["build_ms"] = std::chrono::duration<double, std::milli>(buildTime).count() /
                                 static_cast<double>(state.iterations());
    state.counters["roots"] = static_cast<double>(objects);
}

// Building every shipped template's objects (detached, no hooks) from its parsed file, against parsing the
// files' texts: the work of the pool's template loads. The objects are torn down between iterations,
// untimed.
void BM_TemplateBuildAgainstParsingThem(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    bench::PrepareGameProcess();
    platform::Engine engine;
    std::vector<std::string> texts;
    for (const std::string& path : platform::Resources::TemplatePaths("")) {
        texts.push_back(
            platform::Files::ReadAllText(platform::Paths::resourcesPath() / (path + ".json")).value_or(""));
    }
    std::vector<nlohmann::json> entries;
    for (const std::string& text : texts) {
        const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
        if (file.is_object() && file.contains("object")) {
            entries.push_back(nlohmann::json::array({file.at("object")}));
        }
    }
    Clock::duration buildTime{};
    Clock::duration parseTime{};
    for (auto _ : state) {
        std::vector<platform::GameObject*> built;
        const Clock::time_point start = Clock::now();
        for (const nlohmann::json& entry : entries) {
            for (platform::GameObject* root :
                 platform::SceneSerializer::Build(engine.world(), entry, "template")) {
                built.push_back(root);
            }
        }
        const Clock::time_point done = Clock::now();
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(nlohmann::json::parse(text, nullptr, false));
        }
        parseTime += Clock::now() - done;
        buildTime += done - start;
        for (platform::GameObject* root : built) {
            engine.world().DestroyImmediate(*root);
        }
        engine.world().FlushDestroys();
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(buildTime) / std::chrono::duration<double>(parseTime);
    state.counters["build_ms"] = std::chrono::duration<double, std::milli>(buildTime).count() /
                                 static_cast<double>(state.iterations());
    state.counters["templates"] = static_cast<double>(entries.size());
}

// Copying a template the pool copies many of, against the round trip through its file form, measured in
// the same iterations; the copies are torn down between iterations, untimed.
void BM_TemplateCopyAgainstItsFileRoundTrip(benchmark::State& state, const char* path) {
    using Clock = std::chrono::steady_clock;
    bench::PrepareGameProcess();
    platform::Engine engine;
    platform::World& world = engine.world();
    const platform::GameObject* original = platform::Resources::Load(path);
    if (original == nullptr) {
        state.SkipWithError("the template is missing");
        return;
    }
    Clock::duration copyTime{};
    Clock::duration roundTripTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        platform::GameObject& copy = platform::SceneSerializer::Copy(world, *original);
        const Clock::time_point copied = Clock::now();
        nlohmann::json entries = nlohmann::json::array();
        entries.push_back(platform::SceneSerializer::Write(*original));
        const std::vector<platform::GameObject*> built =
            platform::SceneSerializer::Build(world, entries, "round trip");
        roundTripTime += Clock::now() - copied;
        copyTime += copied - start;
        world.DestroyImmediate(copy);
        for (platform::GameObject* root : built) {
            world.DestroyImmediate(*root);
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ratio"] =
        std::chrono::duration<double>(copyTime) / std::chrono::duration<double>(roundTripTime);
    state.counters["copy_us"] = std::chrono::duration<double, std::micro>(copyTime).count() / iterations;
    state.counters["round_trip_us"] =
        std::chrono::duration<double, std::micro>(roundTripTime).count() / iterations;
}

BENCHMARK_CAPTURE(BM_TemplateCopyAgainstItsFileRoundTrip, Visitor, "Pools/Obj/Visitor")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TemplateCopyAgainstItsFileRoundTrip, RV_Item, "Pools/Obj/RV_Item")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StageSceneBuildAgainstParsingIt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateBuildAgainstParsingThem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneTeardownAgainstCreatingTheRoots)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneTeardownOfRunningRoutinesAgainstCreatingThem)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
