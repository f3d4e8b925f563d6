#pragma once

#include "platform/tween/Ease.h"

namespace platform {

// The standard (Penner) easing equations. Each family is written once as its "In" half; "Out" is the In
// curve turned about the centre and "InOut" is In on the first half and Out on the second.
class Easing {
public:
    // The value fraction at time fraction `t`: exactly 0 at or before 0 and exactly 1 at or after 1;
    // Back and Elastic overshoot in between.
    static float Evaluate(Ease ease, float t);
};

}  // namespace platform
