#pragma once

namespace platform {

// What a tween drives: it reads its start when the tween starts and writes the value for each eased
// fraction of the way. Value tweens and path tweens are the two kinds.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;

    // Reads the start value; with `relative` the end given is an offset from it.
    virtual void Startup(bool relative) = 0;
    // Writes the value at `eased` of the way (0 the start, 1 the end), moved on by `increments` whole
    // changes for the loops an incremental tween has finished.
    virtual void Apply(float eased, int increments) = 0;
    // How far the value travels in one loop; a speed-based tween divides it by its speed.
    virtual float Distance() const = 0;
    // The index of the last waypoint reached; only paths have waypoints.
    virtual int waypoint() const { return -1; }
    // Turns the driven object along its way, looking `lookAhead` (a fraction of the path) ahead; only
    // paths orient.
    virtual void SetLookAhead(float) {}
};

}  // namespace platform
