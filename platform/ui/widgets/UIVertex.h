#pragma once

#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// One vertex of an interface graphic's mesh, in the graphic's local space.
struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
};

}  // namespace platform
