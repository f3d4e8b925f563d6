// A physics step of a stage: 300 moving bodies (capsules with kinematic rigid bodies, as visitors and
// workers) among 200 trigger volumes (pay pads, piles and service pads), and the overlap and ray queries
// the workers and the occlusion check make.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "bench/FloorRatio.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace {

constexpr int kMovers = 300;
constexpr int kVolumes = 200;
// The park is about this many metres on each side.
constexpr float kStageSize = 120.0f;

struct Stage {
    std::vector<platform::Transform*> movers;
    std::vector<float> phases;
};

// Places the volumes and the movers at random but repeatable spots of a square park `size` metres wide.
Stage BuildStage(int movers = kMovers, int volumes = kVolumes, float size = kStageSize) {
    std::mt19937 random(42);
    std::uniform_real_distribution<float> spot(-size * 0.5f, size * 0.5f);
    for (int i = 0; i < volumes; ++i) {
        platform::GameObject* pad = platform::GameObject::Create("Pad");
        pad->transform().set_position({spot(random), 0.0f, spot(random)});
        auto* box = pad->AddComponent<platform::BoxCollider>();
        box->set_isTrigger(true);
        box->set_size({1.5f, 1.0f, 1.5f});
    }
    Stage stage;
    for (int i = 0; i < movers; ++i) {
        platform::GameObject* mover = platform::GameObject::Create("Visitor");
        mover->transform().set_position({spot(random), 0.0f, spot(random)});
        auto* capsule = mover->AddComponent<platform::CapsuleCollider>();
        capsule->set_radius(0.3f);
        capsule->set_height(1.8f);
        mover->AddComponent<platform::Rigidbody>()->set_isKinematic(true);
        stage.movers.push_back(&mover->transform());
        stage.phases.push_back(static_cast<float>(i));
    }
    return stage;
}

// Every mover walks a little circle, as a visitor ambling between pads would.
void Walk(Stage& stage, int step) {
    for (std::size_t i = 0; i < stage.movers.size(); ++i) {
        const float angle = stage.phases[i] + static_cast<float>(step) * 0.05f;
        stage.movers[i]->Translate({std::cos(angle) * 0.04f, 0.0f, std::sin(angle) * 0.04f}, false);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    Stage stage = BuildStage();
    int step = 0;
    for (auto _ : state) {
        Walk(stage, ++step);
        platform::Physics::Simulate();
    }
    state.counters["colliders"] = platform::PhysicsScene::Current().colliderCount();
    state.counters["contacts"] = platform::PhysicsScene::Current().contactCount();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The step against its floor, a brute-force test of every pair that can have a contact: each of the 300
// bodies against each of the 200 trigger volumes (60,000 pairs; bodies never touch bodies), each box's
// corners laid out flat, the test inline and without branches, in the same run. The step must come in
// under half of it.
void BM_PhysicsStepAgainstBruteForce(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    Stage stage = BuildStage();
    // Lowest corner, then highest, x y z each.
    std::vector<std::array<float, 6>> volumes;
    std::vector<std::array<float, 6>> bodies;
    for (platform::Collider* collider : platform::Object::FindObjectsOfType<platform::Collider>()) {
        const platform::Bounds box = collider->bounds();
        const platform::Vector3 low = box.min();
        const platform::Vector3 high = box.max();
        (collider->isTrigger() ? volumes : bodies).push_back({low.x, low.y, low.z, high.x, high.y, high.z});
    }
    int step = 0;
    bench::AgainstFloor(
        state,
        [&] {
            Walk(stage, ++step);
            platform::Physics::Simulate();
        },
        [&] {
            int touching = 0;
            for (const auto& a : bodies) {
                for (const auto& b : volumes) {
                    touching += static_cast<int>((a[0] <= b[3]) & (b[0] <= a[3]) & (a[1] <= b[4]) &
                                                 (b[1] <= a[4]) & (a[2] <= b[5]) & (b[2] <= a[5]));
                }
            }
            benchmark::DoNotOptimize(touching);
        });
    state.counters["pairs"] = static_cast<double>(bodies.size() * volumes.size());
}
BENCHMARK(BM_PhysicsStepAgainstBruteForce)->Unit(benchmark::kMicrosecond);

// The step as the park grows at the same density (3 bodies to 2 volumes, the ground area growing with
// them): "ns_per_collider" stays flat when the step is linear in the colliders.
void BM_PhysicsStepGrowingPark(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    const int colliders = static_cast<int>(state.range(0));
    Stage stage = BuildStage(colliders * 3 / 5, colliders * 2 / 5,
                             kStageSize * std::sqrt(static_cast<float>(colliders) / (kMovers + kVolumes)));
    int step = 0;
    for (auto _ : state) {
        Walk(stage, ++step);
        platform::Physics::Simulate();
    }
    state.counters["ns_per_collider"] =
        benchmark::Counter(static_cast<double>(colliders) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsStepGrowingPark)->Arg(100)->Arg(500)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereNonAlloc(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    BuildStage();
    std::vector<platform::Ref<platform::Collider>> buffer(1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::Physics::OverlapSphereNonAlloc({0.0f, 0.0f, 0.0f}, 15.0f, buffer));
    }
}
BENCHMARK(BM_OverlapSphereNonAlloc)->Unit(benchmark::kMicrosecond);

void BM_RaycastAcrossTheStage(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::Engine engine;
    BuildStage();
    const platform::Ray ray({-kStageSize, 10.0f, -kStageSize}, {1.0f, -0.1f, 1.0f});
    platform::RaycastHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::Physics::Raycast(ray, hit));
    }
}
BENCHMARK(BM_RaycastAcrossTheStage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
