#pragma once

namespace Orrivane::Util {

// Inspector hint for a vector field: the range of each component.
struct RangeVectorAttribute {
    float minX;
    float maxX;
    float minY;
    float maxY;
    float minZ;
    float maxZ;
    float minW;
    float maxW;

    RangeVectorAttribute(float minX, float maxX, float minY, float maxY, float minZ, float maxZ, float minW,
                         float maxW)
        : minX(minX), maxX(maxX), minY(minY), maxY(maxY), minZ(minZ), maxZ(maxZ), minW(minW), maxW(maxW) {}
};

}  // namespace Orrivane::Util
