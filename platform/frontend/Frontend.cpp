/*
 * Connects a window to the engine's loop. The constructor hooks input polling and drawing into the
 * engine's phases, so Run merely ticks the engine and paces it against a steady clock. Within a
 * frame the world is drawn first, then the canvases, then the GUI.
 */
#include "platform/frontend/Frontend.h"

#include <imgui.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <thread>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/loop/Time.h"
#include "platform/core/storage/Paths.h"
#include "platform/render/textures/ScreenFrame.h"

namespace platform {

Frontend::Frontend(Engine& engine, bool visible) : engine_(engine), window_(visible, FontFile()) {
    engine_.AddStep(EnginePhase::Input, [this] { PollInput(); });
    engine_.AddStep(EnginePhase::Draw, [this] { DrawFrame(); });
    ScreenFrame::SetReader([this] {
        return ScreenFrame::Pixels{window_.width(), window_.height(), window_.ReadPixels()};
    });
}

Frontend::~Frontend() {
    // The reader captured `this`, so it must not outlive the front end.
    ScreenFrame::SetReader(nullptr);
}

std::string Frontend::FontFile() {
    return (Paths::assetsPath() / "Fonts" / "DejaVuSans.ttf").string();
}

void Frontend::PollInput() {
    window_.PollEvents();
    // The quit check keeps a window that stays closed from asking again at each poll.
    if (window_.closed() && !engine_.quitRequested()) {
        engine_.SetPaused(true);
        engine_.Quit();
    }
}

void Frontend::DrawFrame() {
    window_.BeginFrame();
    world_.Draw(window_.width(), window_.height());
    canvases_.Draw(*ImGui::GetBackgroundDrawList(), window_.font(), static_cast<float>(window_.height()));
    gui_.Draw();
    window_.EndFrame();
}

void Frontend::Run(std::optional<double> seconds) {
    using Clock = std::chrono::steady_clock;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine_.frameInterval()));
    auto next = Clock::now();
    const double end = Time::time() + seconds.value_or(0.0);
    // Half a frame of slack absorbs rounding: with frames of 0.1 second and 1 second asked from
    // time 0, a clock reading 0.9999 already ends the loop instead of adding a tick.
    while (!engine_.quitRequested() && (!seconds || Time::time() + engine_.frameInterval() * 0.5 < end)) {
        engine_.Tick();
        next += frame;
        const auto now = Clock::now();
        if (next > now) {
            std::this_thread::sleep_until(next);
        } else {
            // After a late frame the schedule restarts from now, so the loop does not rush through
            // ticks to catch up.
            next = now;
        }
    }
}

bool Frontend::WriteScreenshot(const std::string& file) const {
    const std::vector<std::uint8_t> pixels = window_.ReadPixels();
    if (stbi_write_png(file.c_str(), window_.width(), window_.height(), 4, pixels.data(),
                       window_.width() * 4) == 0) {
        Log::Error("The screenshot " + file + " cannot be written");
        return false;
    }
    return true;
}

}  // namespace platform
