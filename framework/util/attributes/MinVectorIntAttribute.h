#pragma once

namespace Orrivane::Util {

// Inspector hint for an integer vector field: the least value of each component.
struct MinVectorIntAttribute {
    int minX;
    int minY;
    int minZ;
    int minW;

    MinVectorIntAttribute(int minX, int minY, int minZ, int minW)
        : minX(minX), minY(minY), minZ(minZ), minW(minW) {}
};

}  // namespace Orrivane::Util
