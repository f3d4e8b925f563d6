#pragma once

#include <memory>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenPlugin.h"

namespace platform {

// A tween of one value (or one path) through its plugin; without a plugin it only keeps time, which is
// what a delayed call needs.
class Tweener final : public TweenCore {
private:
    std::unique_ptr<TweenPlugin> plugin_;
    int reportedWaypoint_ = -1;

public:
    // Drives `plugin`; an empty one makes a timer.
    explicit Tweener(std::unique_ptr<TweenPlugin> plugin);

    // What it drives, or nullptr for a timer.
    TweenPlugin* plugin() const { return plugin_.get(); }

protected:
    // Reads the start value; a speed-based tween turns its speed into a duration here.
    void Startup() override;
    // Writes the value, and reports the waypoints passed since the last render.
    bool Render(int loop, double inLoop, bool callbacks, int serial) override;
    // A rewound path has passed no waypoint.
    void ResetProgress() override { reportedWaypoint_ = -1; }

private:
    bool ReportWaypoints(bool callbacks, int serial);
};

}  // namespace platform
