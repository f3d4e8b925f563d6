// Navigation on a stage-sized mesh (60 x 60 m with a grid of buildings): a path query corner to corner,
// the mesh build a scene load pays, and one frame of 300 walking agents.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/FloorRatio.h"
#include "bench/Scratch.h"
#include "platform/core/log/Log.h"
#include "platform/nav/NavAgentMotor.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshGeometry.h"

namespace {

constexpr int kAgents = 300;
constexpr float kFrame = 1.0f / 60.0f;

// A 60 x 60 m floor with 25 buildings of 6 x 6 m in a 5 x 5 grid, 5 m lanes between them, and a strip of
// Rides area along one lane.
platform::NavMeshGeometry Stage() {
    platform::NavMeshGeometry geometry;
    const platform::Matrix4x4 world = platform::Matrix4x4::identity();
    geometry.AddQuad(world, {0, 0, 0}, {60, 0, 60}, 0);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            geometry.AddBox(world, {-22.0f + 11.0f * column, 1.5f, -22.0f + 11.0f * row}, {6, 3, 6}, 1);
        }
    }
    geometry.AddQuad(world, {0, 0, -16.5f}, {50, 0, 2}, 7);
    return geometry;
}

std::unique_ptr<platform::NavMeshData> BuildStage() {
    platform::Log::SetConsoleOutput(false);
    return platform::NavMeshBuilder::Build(Stage(), platform::NavMeshBuildSettings{});
}

void BM_PathAcrossStage(benchmark::State& state) {
    const auto mesh = BuildStage();
    platform::NavMeshPath path;
    for (auto _ : state) {
        mesh->CalculatePath({-28, 0, -28}, {28, 0, 27}, platform::NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
}
BENCHMARK(BM_PathAcrossStage)->Unit(benchmark::kMicrosecond);

void BM_BuildStageMesh(benchmark::State& state) {
    const platform::NavMeshGeometry geometry = Stage();
    for (auto _ : state) {
        auto mesh = platform::NavMeshBuilder::Build(geometry, platform::NavMeshBuildSettings{});
        benchmark::DoNotOptimize(mesh.get());
    }
}
BENCHMARK(BM_BuildStageMesh)->Unit(benchmark::kMillisecond);

// What a scene load pays for its mesh once the scene carries a bake: read the bake, check its key and
// digest, load the tile; the floor is loading the finished tile alone.
void BM_StageMeshFromBake(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    const platform::NavMeshGeometry geometry = Stage();
    const platform::NavMeshBuildSettings settings;
    const std::string key = platform::NavMeshCache::Key(geometry, settings);
    const std::vector<unsigned char> tile = platform::NavMeshBuilder::BuildTile(geometry, settings);
    const auto bake = bench::Scratch("bench-stage.navmesh");
    platform::NavMeshCache::WriteBake(bake, key, tile);
    bench::AgainstFloor(
        state,
        [&] {
            const auto mesh = platform::NavMeshData::FromBytes(
                platform::NavMeshCache::ReadBake(bake, platform::NavMeshCache::Key(geometry, settings)));
            benchmark::DoNotOptimize(mesh.get());
        },
        [&] {
            const auto mesh = platform::NavMeshData::FromBytes(tile);
            benchmark::DoNotOptimize(mesh.get());
        });
    std::filesystem::remove(bake);
}
BENCHMARK(BM_StageMeshFromBake)->Unit(benchmark::kMicrosecond);

// Agents spread over the lanes, each walking to the lane point across the stage and back; one iteration
// is one frame of movement for all of them, with the paths of those turning back.
void BM_StepAgents(benchmark::State& state) {
    const auto mesh = BuildStage();
    std::vector<std::unique_ptr<platform::NavAgentMotor>> agents;
    for (int i = 0; i < kAgents; ++i) {
        const float lane = -27.5f + 5.5f * static_cast<float>(i % 11);
        const float along = -27.0f + 54.0f * static_cast<float>(i) / kAgents;
        auto agent = std::make_unique<platform::NavAgentMotor>();
        agent->Place(mesh.get(), {lane, 0, along});
        agent->SetDestination(mesh.get(), {-lane, 0, -along});
        agent->ComputePath(*mesh);
        agents.push_back(std::move(agent));
    }
    for (auto _ : state) {
        for (auto& agent : agents) {
            agent->Step(*mesh, kFrame);
            // An agent that arrived turns back, as park characters move on to their next errand.
            if (agent->remainingDistance() == 0.0f) {
                agent->SetDestination(mesh.get(), agent->position() * -1.0f);
                agent->ComputePath(*mesh);
            }
        }
    }
    state.counters["agents"] = kAgents;
}
BENCHMARK(BM_StepAgents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
