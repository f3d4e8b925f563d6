#pragma once

#include "platform/core/objects/Transform.h"
#include "platform/tween/Tween.h"

namespace TALMERIX {

// The swell and shrink of a pad's or box's ground shadow while the avatar stands on it.
class ShadowScale {
public:
    // Kills `running`, sets `shadow` to `from` and tweens it to `to` with the shadows' ease and time; the
    // new tween replaces `running`.
    static void Between(platform::Transform& shadow, platform::Vector3 from, platform::Vector3 to,
                        platform::Tween& running);
};

}  // namespace TALMERIX
