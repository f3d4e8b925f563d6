#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/log/Log.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace Orrivane::Util::Quadtree {

// One square of a fixed-depth point quadtree: an inner node passes calls to the first of its four children
// whose area holds the position; a leaf keeps the items themselves.
template <std::equality_comparable T>
class PointNode {
public:
    // An item and where it lies.
    struct Data {
        // The item.
        T Target;
        // Its position.
        platform::Vector2 Pos;
    };

    // Children of an inner node.
    static constexpr int CHILD_NODE_SIZE = 4;

    // This node's depth, 1 for the root.
    int _depthSelf;
    // The depth of the leaves.
    int _depthLimit;
    // The corners of the area; both edges belong to the node.
    platform::Vector2 _boundLeftBottom;
    platform::Vector2 _boundRightTop;
    // A leaf's items, in the order they were first added; one entry per item.
    std::vector<Data> _dataSet;
    // An inner node's children: left-bottom, right-bottom, left-top, right-top.
    std::vector<PointNode> _childNodes;
    // The centre of the area.
    platform::Vector2 Center;
    // The width and height of the area; the third component is 0.
    platform::Vector3 Size;

    // A node and, down to `depthLimit`, all the nodes below it.
    PointNode(platform::Vector2 center, platform::Vector2 size, int depth, int depthLimit)
        : _depthSelf(depth),
          _depthLimit(depthLimit),
          _boundLeftBottom(center - size / 2.0f),
          _boundRightTop(center + size / 2.0f),
          Center(center),
          Size(size.x, size.y, 0.0f) {
        CreateChildNodes();
    }

    // Whether this node is a leaf.
    bool IsLastDepth() const { return _depthSelf == _depthLimit; }
    // Whether `pos` lies in the area, edges included.
    bool InBound(platform::Vector2 pos) const {
        return _boundLeftBottom.x <= pos.x && pos.x <= _boundRightTop.x && _boundLeftBottom.y <= pos.y &&
               pos.y <= _boundRightTop.y;
    }

    // Stores `t` at `pos` in the leaf holding `pos`, replacing where `t` was in that leaf; a position
    // outside the node is logged and nothing is stored. A leaf takes any position.
    void Add(const T& t, platform::Vector2 pos) {
        if (IsLastDepth()) {
            const auto held = Find(t);
            if (held != _dataSet.end()) {
                held->Pos = pos;
            } else {
                _dataSet.push_back(Data{t, pos});
            }
            return;
        }
        if (PointNode* child = ChildAt(pos)) {
            child->Add(t, pos);
            return;
        }
        platform::Log::Error("[Orrivane.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: " +
                             pos.ToString());
    }
    // Removes `t` from every leaf that holds it.
    void Remove(const T& t) {
        if (IsLastDepth()) {
            const auto held = Find(t);
            if (held != _dataSet.end()) {
                _dataSet.erase(held);
            }
            return;
        }
        for (PointNode& child : _childNodes) {
            child.Remove(t);
        }
    }
    // Empties every leaf; the nodes stay, so the tree can be filled again.
    void Clear() {
        _dataSet.clear();
        for (PointNode& child : _childNodes) {
            child.Clear();
        }
    }
    // The item nearest `pos` within the one leaf whose area holds `pos` (of equally near ones the earlier)
    // into `value`; false, with `value` the default, when that leaf is empty or `pos` lies outside.
    bool TryGetNearby(platform::Vector2 pos, T& value) const {
        value = T{};
        if (!IsLastDepth()) {
            const PointNode* child = ChildAt(pos);
            return child != nullptr && child->TryGetNearby(pos, value);
        }
        const Data* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const Data& data : _dataSet) {
            const float distance = (data.Pos - pos).sqrMagnitude();
            if (distance < best) {
                best = distance;
                nearest = &data;
            }
        }
        if (nearest == nullptr) {
            return false;
        }
        value = nearest->Target;
        return true;
    }

private:
    void CreateChildNodes() {
        if (_depthSelf >= _depthLimit) {
            return;
        }
        const platform::Vector2 half(Size.x / 2.0f, Size.y / 2.0f);
        const float dx = Size.x / 4.0f;
        const float dy = Size.y / 4.0f;
        _childNodes.reserve(CHILD_NODE_SIZE);
        for (const platform::Vector2 offset : {platform::Vector2(-dx, -dy), platform::Vector2(dx, -dy),
                                               platform::Vector2(-dx, dy), platform::Vector2(dx, dy)}) {
            _childNodes.emplace_back(Center + offset, half, _depthSelf + 1, _depthLimit);
        }
    }
    auto Find(const T& t) {
        return std::find_if(_dataSet.begin(), _dataSet.end(),
                            [&t](const Data& data) { return data.Target == t; });
    }
    PointNode* ChildAt(platform::Vector2 pos) {
        return const_cast<PointNode*>(std::as_const(*this).ChildAt(pos));
    }
    const PointNode* ChildAt(platform::Vector2 pos) const {
        for (const PointNode& child : _childNodes) {
            if (child.InBound(pos)) {
                return &child;
            }
        }
        return nullptr;
    }
};

}  // namespace Orrivane::Util::Quadtree
