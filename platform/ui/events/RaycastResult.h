#pragma once

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector2.h"

namespace platform {

// One pointer hit: what was hit and where it sorts (higher sorting order first, then higher depth, the
// later drawn graphic of the same canvas tree).
struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortingOrder = 0;
    int depth = 0;
    Vector2 screenPosition;

    // True when the result holds a live object.
    bool isValid() const { return gameObject.IsAlive(); }
};

}  // namespace platform
