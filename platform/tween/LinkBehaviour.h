#pragma once

namespace platform {

// When a tween linked to an owner (Tween::SetLink) ends, silently, with it.
enum class LinkBehaviour {
    KillOnDestroy,  // the owner is destroyed
    KillOnDisable,  // the owner stops taking part (a behaviour disabled, its object deactivated or
                    // returned to its pool) or is destroyed
};

}  // namespace platform
