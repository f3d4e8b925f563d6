#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/objects/Component.h"
#include "platform/runtime/maths/Rect.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

class GameObject;

// The rectangle of an interface element, kept beside the object's Transform: the Transform stays the
// object's one transform (parenting, sibling order, Find), and its local position is the truth this
// component reads and writes. The anchored position is that local position seen from the anchor point in
// the parent's rectangle; changing a rectangle's size keeps the anchored positions of what lies inside.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // The object's RectTransform, added when it has none yet.
    static RectTransform& Of(GameObject& object);

    // Where the rectangle's corners hang in the parent's rectangle, as fractions of it.
    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 value);
    // The point the rectangle turns and scales about, as fractions of its own size.
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 value);
    // The pivot's offset from the anchor reference point.
    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 value);
    // The anchored position with the local depth.
    Vector3 anchoredPosition3D() const;
    void set_anchoredPosition3D(const Vector3& value);
    // The size beyond the span of the anchors.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 value);
    // The lower-left corner's offset from the lower-left anchor.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 value);
    // The upper-right corner's offset from the upper-right anchor.
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 value);

    // The rectangle in local space, its origin at the pivot.
    Rect rect() const;
    // Corners in local space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    // The same corners in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The parent's RectTransform, or nullptr at the top of an interface tree.
    RectTransform* parentRect() const;

    // Sets the size along an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, at `inset` from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    void Serialize(FieldVisitor& visitor) override;

private:
    static constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);
    // One rectangle of a reshaped subtree: its anchored position before the change, its parent's entry
    // (kNoParent for the reshaped rectangle) and, once worked out after the change, its own area.
    struct Placement {
        RectTransform* rect;
        Vector2 anchored;
        std::size_t parent;
        Rect area;
    };
    Vector2 parentSize() const;
    Vector2 AnchorReference() const;
    // The same, given the parent's rectangle (nullptr at the top of an interface tree), so that a walk
    // down a subtree works each rectangle out once.
    Rect RectIn(const Rect* parentArea) const;
    Vector2 AnchorReferenceIn(const Rect* parentArea) const;
    // Runs a change of this rectangle's geometry, keeping the anchored positions of it and its subtree.
    template <typename Change>
    void Reshape(Change change);
    void CollectPlacements(std::vector<Placement>& out, const Rect* parentArea, std::size_t parent);

    Vector2 anchorMin_ = Vector2(0.5f, 0.5f);
    Vector2 anchorMax_ = Vector2(0.5f, 0.5f);
    Vector2 pivot_ = Vector2(0.5f, 0.5f);
    Vector2 sizeDelta_ = Vector2(100.0f, 100.0f);
};

}  // namespace platform
