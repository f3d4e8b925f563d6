// What each stage's navigation mesh costs at its load. Each stage boots in a process of its own from a save
// that selects it; then, on the walkable surfaces its scene holds, counters (each the median of the
// repeats):
//   load_ms       the mesh made as a stage load makes it: the surfaces gathered and the scene's baked mesh
//                 read, checked against them and loaded (a build when the bake is missing or stale);
//   bake_served   1 when the bake served that load, 0 when the load had to build;
//   rebuild_ms    a build of the mesh from the walkable geometry alone, as when no bake serves;
//   triangles     the walkable triangles the build reads.
// Rerun with:
//   cmake --build build -j4 --target stage_nav_bench && build/bench/stage_nav_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/GameProcess.h"
#include "bench/InChild.h"
#include "bench/Scratch.h"
#include "bench/StageBoot.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/Paths.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"
#include "platform/nav/NavMeshSystem.h"

namespace {

constexpr int kRepeats = 5;

// What one stage measured.
struct StageMesh {
    bool booted = false;
    double loadMs = 0.0;
    double rebuildMs = 0.0;
    bool bakeServed = false;
    int triangles = 0;
};

// A player who has reached `stage` and selected it, with the tutorial behind them.
void PlantSaves(int stage) {
    const std::string index = std::to_string(stage - 1);
    bench::PlantRecord("User", R"({"progressStage":)" + index + R"(,"SelectedStage":)" + index +
                                   R"(,"Version":")" + platform::Application::version() + "\"}");
    bench::PlantRecord("Tutorial",
                       R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})");
}

// Boots into `stage` in this process and times its mesh.
StageMesh MeasureHere(int stage) {
    bench::PrepareGameProcess();
    StageMesh measured;
    platform::Engine engine;
    if (!bench::BootInto(engine, "Stage" + std::to_string(stage))) {
        return measured;
    }
    measured.booted = true;
    platform::NavMeshSystem& system = platform::NavMeshSystem::Current();
    const platform::Scene& scene = platform::SceneManager::GetActiveScene();
    std::vector<double> loads;
    std::vector<double> rebuilds;
    const int buildsBefore = platform::NavMeshCache::buildCount();
    for (int i = 0; i < kRepeats; ++i) {
        platform::NavMeshCache::Clear();
        const bench::Clock::time_point start = bench::Clock::now();
        system.Rebuild(scene);
        loads.push_back(bench::Ms(bench::Clock::now() - start));
    }
    measured.bakeServed = platform::NavMeshCache::buildCount() == buildsBefore;
    const platform::NavMeshGeometry geometry = system.Walkables();
    measured.triangles = geometry.triangleCount();
    for (int i = 0; i < kRepeats; ++i) {
        const bench::Clock::time_point start = bench::Clock::now();
        const auto mesh = platform::NavMeshBuilder::Build(geometry, system.settings());
        rebuilds.push_back(bench::Ms(bench::Clock::now() - start));
        benchmark::DoNotOptimize(mesh.get());
    }
    measured.loadMs = bench::Median(loads);
    measured.rebuildMs = bench::Median(rebuilds);
    return measured;
}

void BM_StageNavMesh(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    const auto data = bench::Scratch("bench-stage-nav");
    platform::Paths::SetPersistentDataPath(data);
    StageMesh measured;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(LocalDatabase::SaveFolder());
        PlantSaves(stage);
        state.ResumeTiming();
        measured = bench::InChild([stage] { return MeasureHere(stage); });
    }
    std::filesystem::remove_all(data);
    if (!measured.booted) {
        state.SkipWithError(("Stage" + std::to_string(stage) + " did not become playable").c_str());
        return;
    }
    state.counters["load_ms"] = measured.loadMs;
    state.counters["bake_served"] = measured.bakeServed ? 1.0 : 0.0;
    state.counters["rebuild_ms"] = measured.rebuildMs;
    state.counters["triangles"] = measured.triangles;
}
BENCHMARK(BM_StageNavMesh)->DenseRange(1, 7)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
