#pragma once

namespace platform {

// What part of its object a walkable surface marks: a solid box (its top is floor, its sides are walls)
// or a flat quad in the object's horizontal plane.
enum class NavMeshShape {
    Box = 0,
    Quad = 1,
};

}  // namespace platform
