#include "platform/tween/Tweener.h"

#include <utility>

namespace platform {

Tweener::Tweener(std::unique_ptr<TweenPlugin> plugin) : plugin_(std::move(plugin)) {}

void Tweener::Startup() {
    // A nested tween whose target died before the sequence reached it has nothing left to read.
    if (!plugin_ || settings.target.IsDestroyed()) {
        return;
    }
    plugin_->Startup(settings.relative);
    if (settings.speedBased) {
        settings.duration = settings.duration > 0.0f ? plugin_->Distance() / settings.duration : 0.0f;
    }
}

bool Tweener::Render(int loop, double inLoop, bool callbacks, int serial) {
    if (!plugin_ || settings.target.IsDestroyed()) {
        return true;
    }
    const bool incremental = settings.loopType == LoopType::Incremental;
    if (settings.loopType != LoopType::Yoyo && renderedLoop() >= 0 && loop > renderedLoop()) {
        // The loop just left ended at the last waypoint; report it before starting over.
        plugin_->Apply(1.0f, incremental ? renderedLoop() : 0);
        if (!ReportWaypoints(callbacks, serial)) {
            return false;
        }
        reportedWaypoint_ = -1;
    }
    plugin_->Apply(EasedFraction(loop, inLoop), incremental ? loop : 0);
    return ReportWaypoints(callbacks, serial);
}

bool Tweener::ReportWaypoints(bool callbacks, int serial) {
    const int reached = plugin_->waypoint();
    while (reportedWaypoint_ != reached) {
        reportedWaypoint_ += reached > reportedWaypoint_ ? 1 : -1;
        if (!Fire(this->callbacks.onWaypointChange, callbacks, serial, reportedWaypoint_)) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
