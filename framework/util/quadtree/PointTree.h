#pragma once

#include <concepts>
#include <stdexcept>

#include "framework/util/quadtree/PointNode.h"

namespace Orrivane::Util::Quadtree {

// Items at 2D positions in a fixed rectangle, found again near a position. Every node is built with the
// tree and items live in the leaves only; a look-up searches the single leaf of its position, so an item
// just across a leaf's edge is not found.
template <std::equality_comparable T>
class PointTree {
public:
    // The deepest tree offered: 4^11 leaves already take some memory before anything is stored.
    static constexpr int kMaxDepthLimit = 12;

    // The root, depth 1.
    PointNode<T> _rootNode;

    // A tree over the area of `center` and `size` with its leaves at `depthLimit` (1: the root is the only
    // leaf). A limit outside 1 to kMaxDepthLimit is refused with std::invalid_argument.
    PointTree(platform::Vector2 center, platform::Vector2 size, int depthLimit)
        : _rootNode(center, size, 1, CheckedDepth(depthLimit)) {}

    // Stores `t` at `pos`; outside the root's area it is logged and dropped (unless the root is the leaf).
    void Add(const T& t, platform::Vector2 pos) { _rootNode.Add(t, pos); }
    // Removes `t` wherever it is stored.
    void Remove(const T& t) { _rootNode.Remove(t); }
    // Empties the tree and keeps it usable.
    void Clear() { _rootNode.Clear(); }
    // The nearest item in the leaf of `pos` into `value`; false, with the default, when there is none.
    bool TryGetNearby(platform::Vector2 pos, T& value) const { return _rootNode.TryGetNearby(pos, value); }

private:
    static int CheckedDepth(int depthLimit) {
        if (depthLimit < 1 || depthLimit > kMaxDepthLimit) {
            throw std::invalid_argument("PointTree : depthLimit is not within 1 to 12");
        }
        return depthLimit;
    }
};

}  // namespace Orrivane::Util::Quadtree
