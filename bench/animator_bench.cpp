// The animators' share of one engine frame: 500 objects whose animators loop a clip that moves a child
// and passes no event, as the facilities and rides of a stage do while nothing happens to them, against
// the floor of posing each child once by hand (the least the same frame could cost).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/FloorRatio.h"
#include "bench/Scratch.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/BehaviourLoop.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/render/animation/Animator.h"

namespace {

constexpr int kAnimators = 500;

// A facility at rest: "Idle" loops and bobs the "Model" child; a rise of "State" would start "Work".
constexpr const char* kFacility = R"({
  "parameters": [{"name": "State", "type": "Float", "default": 1}],
  "clips": [{"name": "Idle", "length": 2, "loop": true,
             "curves": [{"path": "Model", "property": "localPosition",
                         "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]},
                                  {"time": 2, "value": [0, 0, 0]}]}]},
            {"name": "Work", "length": 1, "loop": true}],
  "layers": [{"name": "Base", "defaultState": "Idle",
              "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Work", "clip": "Work"}],
              "transitions": [{"from": "Idle", "to": "Work",
                               "conditions": [{"parameter": "State", "mode": "Greater", "threshold": 2}]}]}]
})";

void BM_AnimatorsAtRestAgainstPosingByHand(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    const auto assets = bench::Scratch("animator-assets");
    platform::Files::WriteAllText(assets / "Animation" / "Facility.json", kFacility);
    platform::Paths::SetAssetsPath(assets);
    {
        platform::Engine engine;
        std::vector<platform::Transform*> models;
        for (int i = 0; i < kAnimators; ++i) {
            platform::GameObject* facility = platform::GameObject::Create("Facility");
            platform::GameObject* model = platform::GameObject::Create("Model");
            model->transform().SetParent(&facility->transform());
            models.push_back(&model->transform());
            facility->AddComponent<platform::Animator>()->set_controller("Facility");
        }
        engine.Tick();
        float height = 0.0f;
        bench::AgainstFloor(
            state, [&] { engine.loop().RunLateUpdate(); },
            [&] {
                height += 0.01f;
                for (platform::Transform* model : models) {
                    model->set_localPosition({0.0f, height, 0.0f});
                }
                benchmark::ClobberMemory();
            });
    }
    state.counters["animators"] = kAnimators;
    platform::Paths::SetAssetsPath({});
    std::filesystem::remove_all(assets);
}
BENCHMARK(BM_AnimatorsAtRestAgainstPosingByHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
