// A full Stage1 at its busiest: every facility built at its top level with its staff, the four workers
// hired at level 3, the three areas open, the chain at its "End", the tutorial over, and as many visitors
// as the park holds plus the 30 the spawner lets in beyond it. At one arrival a second the spawner's own
// pace levels the crowd near 55 (most visitors leave after one ride), so the bench keeps it at the cap:
// before every frame, while fewer than capacity plus 30 are in the park, it takes visitors in through the
// spawner's own spawn call. Each is a real visitor that walks in, queues, rides and leaves; only the
// spawner's one-a-second pace and its wait on the ticket office's line are skipped. Each run boots the game
// in a process of its own over those saves, gathers the crowd and then times a minute of game time frame by
// frame. The top-up is timed apart from the frames and left out of game_s_per_wall_s (what the visitors it
// brings in cost is in the frames). Counters, each the median over the runs:
//   game_s_per_wall_s  game seconds simulated per wall second;
//   median_frame_ms    the median frame's wall time, and frame_ratio that time against the 1/60 s frame;
//   *_share            where the frames' time went: physics step, fixed-step behaviours, behaviours (Update,
//                      routines, tasks), tweens, navigation, late update (the animators) and the rest;
//   visitors_min, visitors_median  the visitors in the park (taken by the spawner, not yet back at the
//                      exit) at the end of each timed frame, against capacity_plus_30;
//   ticket_line_median the visitors in the ticket office's line over the timed frames;
//   arrivals_per_s     visitors let in per game second over the timed frames, topped up or not; the
//                      crowd over it is how long a visitor stays (Little's law);
//   spawner_arrivals_per_s, top_ups_per_s  of those, the ones the spawner's own loop took and the ones
//                      the bench's top-up took;
//   top_up_ms          the wall time of all the timed frames' top-ups together;
//   path_wait_max_frames  the most frames a visitor's path stayed uncomputed after the frame it was asked
//                      in, at the cap (the navigation computes a budget of paths a frame; 0: each in its
//                      own frame).
// A run that did not boot, whose median crowd over the timed frames is below capacity_plus_30, or whose
// crowd fell more than kLeavesWithinFrame below it at a frame's end is reported and the program then
// fails (exit 1): its figures are those of a smaller crowd than the one asked for.
// Each stage's navigation mesh load is stage_nav_bench's.
// Rerun with:
//   cmake --build build -j3 --target park_bench && build/bench/park_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "bench/GameProcess.h"
#include "bench/InChild.h"
#include "bench/Scratch.h"
#include "bench/StageBoot.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/saves/LocalDatabase.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/FrameProfile.h"
#include "platform/core/objects/Object.h"
#include "platform/core/storage/Paths.h"
#include "platform/nav/NavMeshAgent.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::Ms;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
// The spawner lets this many in beyond the park's capacity.
constexpr int kBeyondCapacity = 30;
// The crowd gathers, topped up, this long before the timing starts: past a visitor's stay, so the timed
// frames see visitors at every step of their visit, not a crowd just come in.
constexpr int kGatherFrames = 60 * 240;
constexpr int kTimedFrames = 60 * 60;
constexpr int kRuns = 5;
// The visitors that may reach the exit within one frame: the top-up before the next frame brings the
// crowd back, so a frame may end this many short of the cap.
constexpr int kLeavesWithinFrame = 3;

// Every pad of the chain paid up to "End" and the three areas bought.
constexpr const char* kChainAtEnd =
    R"({"_savetriggerdata":{"End":0},"_remainingtriggerkeydata":{},)"
    R"("_areatriggerdata":{"Area01_Unlock":"Unlock","Area02_Unlock":"Unlock","Area03_Unlock":"Unlock"}})";

// Runs that did not boot, or whose timed frames held fewer visitors than capacity plus 30.
int shortRuns = 0;

// At the program's end, once every figure is out: a failure when a run's crowd fell short.
void FailWhenShort() {
    std::cout.flush();
    std::fprintf(
        stderr,
        "park_bench: %d of %d runs did not hold capacity plus %d visitors through their timed frames "
        "(a median below capacity_plus_30, or visitors_min more than %d below it): the figures are a "
        "smaller crowd's\n",
        shortRuns, kRuns, kBeyondCapacity, kLeavesWithinFrame);
    std::fflush(nullptr);
    std::_Exit(1);
}

// What one run measured.
struct Run {
    double gameSecondsPerWallSecond = 0.0;
    double medianFrameMs = 0.0;
    int visitorsMin = 0;
    int visitorsMedian = 0;
    int ticketLineMedian = 0;
    int pathWaitMaxFrames = 0;
    double arrivalsPerSecond = 0.0;
    double topUpsPerSecond = 0.0;
    double topUpMs = 0.0;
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

using TALMERIX::Component::Visitors::VisitorSpawner;

// Takes visitors in through the spawner's own spawn call until `wanted` are in the park (taken by the
// spawner and not yet returned at the exit); returns how many it took. It stops early when a spawn takes
// nobody (the spawner logs why).
int TopUp(VisitorSpawner& spawner, int wanted) {
    int taken = 0;
    while (spawner._curActiveCount < wanted) {
        const int before = spawner._curActiveCount;
        spawner.Spawn();
        if (spawner._curActiveCount == before) {
            break;
        }
        taken += 1;
    }
    return taken;
}

// Per frame, over the spawner's visitors: how long each has been waiting for its path, and how many the
// spawner let in. A visitor just let in is in the park and not yet through the ticket office; it is an
// arrival on the frame it becomes so (a pooled visitor back at the exit may be taken again that frame).
class VisitorWatch {
public:
    std::vector<int> waiting;
    std::vector<bool> beforeOffice;
    int longestWait = 0;
    int arrivals = 0;

    void Count(const VisitorSpawner& spawner) {
        waiting.resize(spawner.visitorList.size(), 0);
        beforeOffice.resize(spawner.visitorList.size(), false);
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            const VisitorUnit* visitor = spawner.visitorList[i].Get();
            const platform::NavMeshAgent* agent = visitor ? visitor->navMeshAgent.Get() : nullptr;
            waiting[i] = agent && agent->isActiveAndEnabled() && agent->pathPending() ? waiting[i] + 1 : 0;
            longestWait = std::max(longestWait, waiting[i]);
            const bool fresh = visitor && visitor->gameObject().activeSelf() && visitor->visitLevel == 0;
            arrivals += fresh && !beforeOffice[i] ? 1 : 0;
            beforeOffice[i] = fresh;
        }
    }
};

int TicketLine() {
    const auto* office = FacilityManager::Instance().GetBuilding(FacilityKeys::TicketOffice);
    return office ? office->_currentPlayingVisitor : 0;
}

// Boots over the planted saves in this process, gathers the crowd and times the frames.
Run RunHere() {
    bench::PrepareGameProcess();
    Run run;
    platform::Engine engine;
    if (!bench::BootInto(engine, "Stage1")) {
        return run;
    }
    // Looked up once: a lookup by type walks every object, as long as a frame of this park.
    auto* spawner = platform::Object::FindObjectOfType<VisitorSpawner>();
    if (spawner == nullptr) {
        return run;
    }
    run.wanted = FacilityManager::Instance().MaximumUserCount + kBeyondCapacity;
    // The crowd spreads from the entrance through the park before the timing starts.
    engine.RunUntil(kGatherFrames, [&run, spawner] {
        TopUp(*spawner, run.wanted);
        return false;
    });

    platform::FrameProfile profile;
    engine.SetProfile(&profile);
    std::vector<double> frames;
    std::vector<double> crowd;
    std::vector<double> ticketLine;
    frames.reserve(kTimedFrames);
    crowd.reserve(kTimedFrames);
    ticketLine.reserve(kTimedFrames);
    VisitorWatch watch;
    // Who is already in the park before the timing is no arrival of it.
    watch.Count(*spawner);
    watch.arrivals = 0;
    int topUps = 0;
    double topUpMs = 0.0;
    const Clock::time_point begin = Clock::now();
    for (int i = 0; i < kTimedFrames; ++i) {
        const Clock::time_point topUpStart = Clock::now();
        topUps += TopUp(*spawner, run.wanted);
        topUpMs += Ms(Clock::now() - topUpStart);
        const Clock::time_point start = Clock::now();
        engine.Tick();
        frames.push_back(Ms(Clock::now() - start));
        crowd.push_back(spawner->_curActiveCount);
        ticketLine.push_back(TicketLine());
        watch.Count(*spawner);
    }
    const double wallSeconds = (Ms(Clock::now() - begin) - topUpMs) / 1000.0;
    engine.SetProfile(nullptr);
    run.gameSecondsPerWallSecond = kTimedFrames * engine.frameInterval() / wallSeconds;
    run.medianFrameMs = Median(frames);
    run.visitorsMin = static_cast<int>(*std::min_element(crowd.begin(), crowd.end()));
    run.visitorsMedian = static_cast<int>(Median(crowd));
    run.ticketLineMedian = static_cast<int>(Median(ticketLine));
    run.pathWaitMaxFrames = watch.longestWait;
    const double gameSeconds = kTimedFrames * engine.frameInterval();
    run.arrivalsPerSecond = watch.arrivals / gameSeconds;
    run.topUpsPerSecond = topUps / gameSeconds;
    run.topUpMs = topUpMs;
    const std::array<double, 7> parts = {profile.physics, profile.fixedBehaviours, profile.behaviours,
                                         profile.tweens,  profile.navigation,      profile.lateUpdate,
                                         profile.rest};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        run.shares[i] = profile.total() > 0.0 ? parts[i] / profile.total() : 0.0;
    }
    return run;
}

void BM_BusyStage1(benchmark::State& state) {
    const auto data = bench::Scratch("bench-park");
    platform::Paths::SetPersistentDataPath(data);
    std::vector<Run> runs;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(LocalDatabase::SaveFolder());
        bench::PlantRecord("Stage1", BusyStage1());
        bench::PlantRecord("Stage1_Trigger", kChainAtEnd);
        bench::PlantRecord("Tutorial",
                           R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})");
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
    state.counters["visitors_min"] =
        median([](const Run& run) { return static_cast<double>(run.visitorsMin); });
    state.counters["visitors_median"] =
        median([](const Run& run) { return static_cast<double>(run.visitorsMedian); });
    state.counters["ticket_line_median"] =
        median([](const Run& run) { return static_cast<double>(run.ticketLineMedian); });
    state.counters["path_wait_max_frames"] =
        median([](const Run& run) { return static_cast<double>(run.pathWaitMaxFrames); });
    state.counters["arrivals_per_s"] = median([](const Run& run) { return run.arrivalsPerSecond; });
    state.counters["top_ups_per_s"] = median([](const Run& run) { return run.topUpsPerSecond; });
    state.counters["spawner_arrivals_per_s"] =
        median([](const Run& run) { return run.arrivalsPerSecond - run.topUpsPerSecond; });
    state.counters["top_up_ms"] = median([](const Run& run) { return run.topUpMs; });
    state.counters["capacity_plus_30"] =
        median([](const Run& run) { return static_cast<double>(run.wanted); });
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        state.counters[kParts[i]] = median([i](const Run& run) { return run.shares[i]; });
    }
    for (const Run& run : runs) {
        if (run.wanted == 0 || run.visitorsMedian < run.wanted ||
            run.visitorsMin < run.wanted - kLeavesWithinFrame) {
            shortRuns += 1;
        }
    }
    if (shortRuns > 0) {
        std::atexit(FailWhenShort);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BusyStage1)->Iterations(kRuns)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
