#pragma once

namespace Orrivane::Util {

// Inspector hint for an integer vector field of up to three components: the range of each.
struct RangeVectorIntAttribute {
    int minX;
    int maxX;
    int minY;
    int maxY;
    int minZ;
    int maxZ;

    RangeVectorIntAttribute(int minX, int maxX, int minY, int maxY, int minZ, int maxZ)
        : minX(minX), maxX(maxX), minY(minY), maxY(maxY), minZ(minZ), maxZ(maxZ) {}
};

}  // namespace Orrivane::Util
