// A full Stage1 at its busiest: every facility built at its top level with its staff, the four workers
// hired at level 3, the tutorial over, and as many visitors as the park holds plus the 30 the spawner lets
// in beyond it. Each run boots the game in a process of its own over those saves, waits for the crowd and
// then times a minute of game time frame by frame. Counters, each the median over the runs:
//   game_s_per_wall_s  game seconds simulated per wall second;
//   median_frame_ms    the median frame's wall time, and frame_ratio that time against the 1/60 s frame;
//   *_share            where the frames' time went: physics step, fixed-step behaviours, behaviours (Update,
//                      routines, tasks), tweens, navigation, late update (the animators) and the rest;
//   navmesh_load_ms    reading Stage1's baked navigation mesh, as a stage load does;
//   visitors           the crowd that was timed, against capacity_plus_30.
// Rerun with:
//   cmake --build build -j4 --target park_bench && build/bench/park_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/GameProcess.h"
#include "bench/InChild.h"
#include "game/characters/avatar/Player.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/data/loading/SceneChanger.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/park/facilities/FacilityManager.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/FrameProfile.h"
#include "platform/core/objects/Object.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/runtime/text/Base64.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
// The spawner lets this many in beyond the park's capacity.
constexpr int kBeyondCapacity = 30;
constexpr int kBootFrames = 60 * 30;
// The crowd gathers for at most this long before the timing starts anyway.
constexpr int kGatherFrames = 60 * 240;
constexpr int kTimedFrames = 60 * 60;
constexpr int kRuns = 5;

// What one run measured.
struct Run {
    double gameSecondsPerWallSecond = 0.0;
    double medianFrameMs = 0.0;
    double navmeshLoadMs = 0.0;
    int visitors = 0;
    int wanted = 0;
    std::array<double, 7> shares{};
};
constexpr std::array<const char*, 7> kParts = {"physics_share", "fixed_behaviours_share", "behaviours_share",
                                               "tweens_share",  "navigation_share",       "late_update_share",
                                               "rest_share"};

// Stage1 with every facility built at its top level and staffed, and the four workers at level 3.
std::string BusyStage1() {
    std::string buildings;
    for (const char* key : {"TicketOffice", "KidsRide01", "KidsDropTower01", "SnackShop", "KidsRide02",
                            "Rail01", "GoodsShop_01", "Roller02", "PhotoZone"}) {
        buildings +=
            std::string(buildings.empty() ? "" : ",") + "\"" + key +
            R"(":{"Level":2,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0})";
    }
    for (const char* key : {"Office", "MainPlace"}) {
        buildings +=
            std::string(",\"") + key +
            R"(":{"Level":0,"ModelingIndex":0,"HireStaff":true,"NeedMaintenance":false,"SaveMoney":0})";
    }
    std::string workers;
    for (const auto& [name, type] : {std::pair{"Clean", 2}, {"Repair", 3}, {"Delivery", 4}, {"Serve", 5}}) {
        workers += std::string(workers.empty() ? "" : ",") + "\"" + name + R"(,Worker01":{"workType":)" +
                   std::to_string(type) +
                   R"(,"workCount":0,"HireWorker":true,"SpeedLevel":3,"PowerLevel":3})";
    }
    return R"({"workerdatas":{)" + workers + R"(},"buildingDatas":{)" + buildings + "}}";
}

void Plant(const std::string& key, const std::string& json) {
    platform::Files::WriteAllText(LocalDatabase::PathReturn(LocalDatabase::FileName(key)),
                                  platform::Base64::EncodeUtf8(json));
}

int Crowd() {
    const auto* spawner = platform::Object::FindObjectOfType<TALMERIX::Component::Visitors::VisitorSpawner>();
    return spawner ? static_cast<int>(spawner->visitorList.size()) : 0;
}

double Ms(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

bool BootIntoStage1(platform::Engine& engine) {
    using TALMERIX::Component::Players::Player;
    engine.scenes().LoadNow("Loader");
    return engine.RunUntil(kBootFrames, [] {
        return platform::SceneManager::GetActiveScene().name() == "Stage1" && SceneChanger::IsReadyMove &&
               !Player::isProcessing;
    });
}

// Boots over the planted saves in this process, gathers the crowd and times the frames.
Run RunHere() {
    bench::PrepareGameProcess();
    Run run;
    platform::Engine engine;
    if (!BootIntoStage1(engine)) {
        return run;
    }
    run.wanted = FacilityManager::Instance().MaximumUserCount + kBeyondCapacity;
    engine.RunUntil(kGatherFrames, [&run] { return Crowd() >= run.wanted; });
    run.visitors = Crowd();

    platform::NavMeshCache::Clear();
    const Clock::time_point loadStart = Clock::now();
    platform::NavMeshSystem::Current().Rebuild(platform::SceneManager::GetActiveScene());
    run.navmeshLoadMs = Ms(Clock::now() - loadStart);

    platform::FrameProfile profile;
    engine.SetProfile(&profile);
    std::vector<double> frames;
    frames.reserve(kTimedFrames);
    const Clock::time_point begin = Clock::now();
    for (int i = 0; i < kTimedFrames; ++i) {
        const Clock::time_point start = Clock::now();
        engine.Tick();
        frames.push_back(Ms(Clock::now() - start));
    }
    const double wallSeconds = Ms(Clock::now() - begin) / 1000.0;
    engine.SetProfile(nullptr);
    run.gameSecondsPerWallSecond = kTimedFrames * engine.frameInterval() / wallSeconds;
    run.medianFrameMs = Median(frames);
    const std::array<double, 7> parts = {profile.physics, profile.fixedBehaviours, profile.behaviours,
                                         profile.tweens,  profile.navigation,      profile.lateUpdate,
                                         profile.rest};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        run.shares[i] = profile.total() > 0.0 ? parts[i] / profile.total() : 0.0;
    }
    return run;
}

void BM_BusyStage1(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "jubilora-bench-park";
    platform::Paths::SetPersistentDataPath(data);
    std::vector<Run> runs;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(LocalDatabase::SaveFolder());
        Plant("Stage1", BusyStage1());
        Plant("Tutorial", R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})");
        state.ResumeTiming();
        runs.push_back(bench::InChild(RunHere));
    }
    const auto median = [&runs](auto field) {
        std::vector<double> values;
        for (const Run& run : runs) {
            values.push_back(field(run));
        }
        return Median(values);
    };
    state.counters["game_s_per_wall_s"] = median([](const Run& run) { return run.gameSecondsPerWallSecond; });
    state.counters["median_frame_ms"] = median([](const Run& run) { return run.medianFrameMs; });
    state.counters["frame_ratio"] = state.counters["median_frame_ms"] / kFrameBudgetMs;
    state.counters["navmesh_load_ms"] = median([](const Run& run) { return run.navmeshLoadMs; });
    state.counters["visitors"] = median([](const Run& run) { return static_cast<double>(run.visitors); });
    state.counters["capacity_plus_30"] =
        median([](const Run& run) { return static_cast<double>(run.wanted); });
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        state.counters[kParts[i]] = median([i](const Run& run) { return run.shares[i]; });
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BusyStage1)->Iterations(kRuns)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
