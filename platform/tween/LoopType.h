#pragma once

namespace platform {

// How a tween plays its loops after the first.
enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every second loop plays backwards, from the end value to the start value
    Incremental,  // each loop continues from where the last one ended, adding the whole change again
};

}  // namespace platform
