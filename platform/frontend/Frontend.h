#pragma once

#include <optional>
#include <string>

#include "platform/frontend/CanvasRenderer.h"
#include "platform/frontend/GuiOverlay.h"
#include "platform/frontend/Window.h"
#include "platform/frontend/WorldRenderer.h"

namespace platform {

class Engine;

// The desktop front end: a window that shows each frame of an engine (the world from the main camera,
// the canvases over it, the immediate-mode GUI on top) and feeds the window's pointer, touches and keys
// to Input. Closing the window pauses and quits the application as a player's quit does. The engine must
// not tick after the front end is gone.
class Frontend {
private:
    Engine& engine_;
    Window window_;
    WorldRenderer world_;
    CanvasRenderer canvases_;
    GuiOverlay gui_;

public:
    // Opens the window (portrait, fitted to the display) and joins the engine's input and draw steps.
    // `visible` false keeps the window hidden, for screenshots without a person watching. Throws
    // std::runtime_error when no window can be made.
    Frontend(Engine& engine, bool visible);
    // Stops lending the window's picture to screen captures.
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    Window& window() { return window_; }
    const Window& window() const { return window_; }
    const WorldRenderer& world() const { return world_; }

    // Ticks the engine on the real clock at its frame rate until the window closes, the application quits,
    // or `seconds` of game time have passed when given.
    void Run(std::optional<double> seconds);
    // Writes the last frame as a PNG; false (logged) when the file cannot be written.
    bool WriteScreenshot(const std::string& file) const;
    // Draws the current state of the scenes into the window (the engine's draw step does this each frame).
    void DrawFrame();

    // The font the labels use.
    static std::string FontFile();

private:
    void PollInput();
};

}  // namespace platform
