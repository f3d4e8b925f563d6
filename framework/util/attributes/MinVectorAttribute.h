#pragma once

namespace Orrivane::Util {

// Inspector hint for a vector field: the least value of each component.
struct MinVectorAttribute {
    float minX;
    float minY;
    float minZ;
    float minW;

    MinVectorAttribute(float minX, float minY, float minZ, float minW)
        : minX(minX), minY(minY), minZ(minZ), minW(minW) {}
};

}  // namespace Orrivane::Util
