#pragma once

#include "platform/runtime/maths/Vector3.h"

namespace TALMERIX {

// Where a slot's worker lives and works: its home, the centre and radius of its work area and the point it
// looks at when it stands at home.
struct WorkPositionSet {
    platform::Vector3 originPos;
    platform::Vector3 workingPos;
    platform::Vector3 lookPos;
    float workingRadius = 0.0f;

    WorkPositionSet() = default;
    WorkPositionSet(platform::Vector3 origin, platform::Vector3 working, platform::Vector3 look, float radius)
        : originPos(origin), workingPos(working), lookPos(look), workingRadius(radius) {}
};

}  // namespace TALMERIX
