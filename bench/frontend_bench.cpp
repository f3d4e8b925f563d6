// One drawn frame of the window front end on this machine's renderer (Mesa's llvmpipe under Xvfb):
// the Stage1 park as it boots, and a park of 1,000 primitives under a canvas. The "of_frame" counter is
// the draw time over the 1/60 s frame. Needs a display: run it under `xvfb-run -a`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/app/ShellTypes.h"
#include "framework/util/movers/MoverTypes.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/storage/Paths.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/PrimitiveMesh.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/renderers/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/widgets/Image.h"

namespace {

// In seconds, about 0.0167, the same unit as the times summed in MeasureDraws.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kPrimitives = 1000;

// Times `frontend`'s draw of the current scene, reporting it against the 1/60 s frame.
void MeasureDraws(benchmark::State& state, platform::Frontend& frontend) {
    // Kept beside the times handed to the benchmark because the "of_frame" counter needs their
    // sum.
    double total = 0.0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        // No engine tick runs between the draws, so the iterations draw the same unchanged scene
        // and game logic stays out of the time.
        frontend.DrawFrame();
        // Reading the pixels back has to wait for the drawing to finish. Without it the span could
        // end while the renderer still had work queued.
        benchmark::DoNotOptimize(frontend.window().ReadPixels());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // The benchmarks calling this must be registered with UseManualTime, or this value would
        // not be the time reported.
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["drawn"] = frontend.world().drawnLastFrame();
    // The mean draw time in frames: 120 draws taking 1 s in total give 1 / (120 / 60) = 0.5, half
    // a frame each. The lower bound of 1 avoids a division by zero when no iteration ran.
    state.counters["of_frame"] =
        total / (static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) * kFrame);
}

// Opens the front end without a visible window. A std::runtime_error, such as a missing display
// may cause, marks the benchmark as skipped and gives null, on which the caller must return before
// measuring.
std::unique_ptr<platform::Frontend> OpenWindow(benchmark::State& state, platform::Engine& engine) {
    try {
        return std::make_unique<platform::Frontend>(engine, false);
    } catch (const std::runtime_error& failure) {
        state.SkipWithError(failure.what());
        return nullptr;
    }
}

void BM_Stage1Frame(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    // Set before the engine is created, so the booted game keeps its saves out of the user's own
    // data folder.
    platform::Paths::SetPersistentDataPath(std::filesystem::temp_directory_path() /
                                           "jubilora-frontend-bench");
    platform::PlatformTypes::Register();
    Orrivane::Core::ShellTypes::Register();
    Orrivane::Util::MoverTypes::Register();
    GameTypes::Register();
    platform::Engine engine;
    const std::unique_ptr<platform::Frontend> frontend = OpenWindow(state, engine);
    if (!frontend) {
        return;
    }
    // Ticks untimed for at most 1,800 frames and stops as soon as Stage1 is the active scene. A
    // failed load of "Loader" skips the wait and goes straight to the error.
    if (!engine.scenes().LoadNow("Loader") || !engine.RunUntil(60 * 30, [] {
            return platform::SceneManager::GetActiveScene().name() == "Stage1";
        })) {
        state.SkipWithError("the game did not reach Stage1");
        return;
    }
    MeasureDraws(state, *frontend);
}
BENCHMARK(BM_Stage1Frame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ParkOfPrimitives(benchmark::State& state) {
    platform::Log::SetConsoleOutput(false);
    platform::PlatformTypes::Register();
    platform::Engine engine;
    const std::unique_ptr<platform::Frontend> frontend = OpenWindow(state, engine);
    if (!frontend) {
        return;
    }
    platform::GameObject* camera = platform::GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->AddComponent<platform::Camera>();
    camera->transform().set_position({0.0f, 30.0f, -40.0f});
    camera->transform().set_eulerAngles({35.0f, 0.0f, 0.0f});
    const std::vector<std::string>& meshes = platform::PrimitiveMesh::Names();
    for (int i = 0; i < kPrimitives; ++i) {
        platform::GameObject* object = platform::GameObject::Create("Piece");
        // Lays the pieces out in 25 rows of 40, with x from -20 to 19 and z from 0 to 24: piece 85
        // has column 5 and row 2, so it stands at x = -15, z = 2.
        object->transform().set_position(
            {static_cast<float>(i % 40) - 20.0f, 0.0f, static_cast<float>(i / 40)});
        // Cycles through the mesh names so that the shapes are mixed evenly. The remainder
        // requires the list not to be empty.
        object->AddComponent<platform::MeshFilter>()->set_mesh(
            meshes[static_cast<std::size_t>(i) % meshes.size()]);
        // Each piece gets a material of its own, although the colours repeat every seven pieces,
        // with red running from 0.2 to about 0.71. The renderer therefore meets 1,000 separate
        // materials.
        auto material = std::make_shared<platform::Material>();
        material->set_color({0.2f + 0.6f * static_cast<float>(i % 7) / 7.0f, 0.5f, 0.3f, 1.0f});
        object->AddComponent<platform::MeshRenderer>()->set_sharedMaterial(material);
    }
    platform::GameObject* hud = platform::GameObject::Create("Hud");
    hud->AddComponent<platform::Canvas>();
    for (int i = 0; i < 50; ++i) {
        platform::GameObject* swatch = platform::GameObject::Create("Swatch");
        swatch->transform().SetParent(&hud->transform());
        swatch->AddComponent<platform::Image>();
    }
    // Gives the new camera, pieces and canvas one frame of the engine before the first timed draw.
    engine.Tick();
    MeasureDraws(state, *frontend);
}
BENCHMARK(BM_ParkOfPrimitives)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
