/*
 * Works out interface rectangles from anchors, pivot and size delta, and keeps their place in the
 * Transform's local position. The setters of anchors, pivot and size go through Reshape, which
 * records the anchored positions of the subtree, applies the change and rewrites the local
 * positions from the new areas. An anchored position is not stored: it is the local position less
 * the anchor reference, which depends on the parent's current rectangle. The offset setters and
 * sizing calls build on these steps.
 */
#include "platform/ui/layout/RectTransform.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/LayoutCast.h"

namespace platform {

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = LayoutCast<RectTransform>::First(object)) {
        return *existing;
    }
    return *object.AddComponent<RectTransform>();
}

// Anchored positions must be collected before `change` runs, since they are derived from the old
// anchors, pivot and areas. `change` should touch this rectangle's own fields alone, because the
// parent's area is taken once beforehand and reused afterwards.
template <typename Change>
void RectTransform::Reshape(Change change) {
    // Layouts reshape every placed rectangle each frame: the list is kept and only its end used, so a
    // reshape needs no allocation once the list has grown to the largest subtree.
    thread_local std::vector<Placement> placements;
    const std::size_t first = placements.size();
    const RectTransform* parent = parentRect();
    const Rect parentArea = parent ? parent->rect() : Rect();
    const Rect* outside = parent ? &parentArea : nullptr;
    CollectPlacements(placements, outside, kNoParent);
    change();
    // A parent's entry comes before its children's, so its new area is ready when they need it. If
    // a parent with pivot 0.5 grows from 100 to 200 wide, a child anchored at 0 with anchored x 10
    // sees its reference go from -50 to -100 and its local x from -40 to -90.
    for (std::size_t i = first; i < placements.size(); ++i) {
        Placement& placement = placements[i];
        const Rect* around = placement.parent == kNoParent ? outside : &placements[placement.parent].area;
        placement.area = placement.rect->RectIn(around);
        const Vector2 local = placement.rect->AnchorReferenceIn(around) + placement.anchored;
        Transform& moved = placement.rect->transform();
        moved.set_localPosition({local.x, local.y, moved.localPosition().z});
    }
    // Cuts back to the length found on entry instead of clearing, so entries of a Reshape further
    // up the call stack would survive.
    placements.resize(first);
}

// Appends this rectangle, then those below it, depth first. A child without a RectTransform is
// passed over with all beneath it, in step with parentRect(), which looks one level up. Parents
// are named by index because push_back can move the entries.
void RectTransform::CollectPlacements(std::vector<Placement>& out, const Rect* parentArea,
                                      std::size_t parent) {
    const std::size_t index = out.size();
    const Vector3 local = transform().localPosition();
    out.push_back({this, Vector2(local.x, local.y) - AnchorReferenceIn(parentArea), parent, Rect()});
    const Rect area = RectIn(parentArea);
    for (Transform* child : transform().children()) {
        if (auto* rect = LayoutCast<RectTransform>::First(child->gameObject())) {
            rect->CollectPlacements(out, &area, index);
        }
    }
}

void RectTransform::set_anchorMin(Vector2 value) {
    Reshape([&] { anchorMin_ = value; });
}

void RectTransform::set_anchorMax(Vector2 value) {
    Reshape([&] { anchorMax_ = value; });
}

void RectTransform::set_pivot(Vector2 value) {
    Reshape([&] { pivot_ = value; });
}

void RectTransform::set_sizeDelta(Vector2 value) {
    Reshape([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform().localPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

// Needs no Reshape: the size and pivot stay, so the children's anchor references, which lie in
// this rectangle's local space, do not move.
void RectTransform::set_anchoredPosition(Vector2 value) {
    const Vector2 local = AnchorReference() + value;
    transform().set_localPosition({local.x, local.y, transform().localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    return Vector3(anchoredPosition(), transform().localPosition().z);
}

void RectTransform::set_anchoredPosition3D(const Vector3& value) {
    set_anchoredPosition({value.x, value.y});
    transform().set_localPosition({transform().localPosition().x, transform().localPosition().y, value.z});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

// Moves the lower-left corner while the upper-right one stays. With size delta 100, pivot 0.5 and
// anchored position 0, going from -50 to -70 gives a change of -20, a position of -10 and a size
// delta of 120; offsetMax is still -10 + 60 = 50.
void RectTransform::set_offsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    const Vector2 position = anchoredPosition() + Vector2::Scale(change, Vector2::one() - pivot_);
    set_sizeDelta(sizeDelta_ - change);
    set_anchoredPosition(position);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::set_offsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    const Vector2 position = anchoredPosition() + Vector2::Scale(change, pivot_);
    set_sizeDelta(sizeDelta_ + change);
    set_anchoredPosition(position);
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    if (parent == nullptr) {
        return RectIn(nullptr);
    }
    const Rect parentArea = parent->rect();
    return RectIn(&parentArea);
}

// Stretched anchors add their share of the parent: in a parent 400 wide, anchors 0 and 1 with a
// size delta of -20 give 380, and pivot 0.5 puts the left edge at -190. Without a parent the size
// is the size delta.
Rect RectTransform::RectIn(const Rect* parentArea) const {
    const Vector2 parentSize = parentArea ? parentArea->size() : Vector2::zero();
    const Vector2 size = sizeDelta_ + Vector2::Scale(anchorMax_ - anchorMin_, parentSize);
    return Rect(-Vector2::Scale(pivot_, size), size);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
            Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) {
        corner = transform().TransformPoint(corner);
    }
    return corners;
}

// A parent object without a RectTransform counts as no parent, even if one further up has it.
RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? LayoutCast<RectTransform>::First(parent->gameObject()) : nullptr;
}

Vector2 RectTransform::parentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect().size() : Vector2::zero();
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (parent == nullptr) {
        return Vector2::zero();
    }
    const Rect area = parent->rect();
    return AnchorReferenceIn(&area);
}

// The pivot picks the point between the two anchors. With anchors 0.25 and 0.75, pivot 0 and a
// parent spanning -200 to 200, the reference is -200 + 400 * 0.25 = -100.
Vector2 RectTransform::AnchorReferenceIn(const Rect* parentArea) const {
    if (parentArea == nullptr) {
        return Vector2::zero();
    }
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parentArea->position() + Vector2::Scale(parentArea->size(), anchor);
}

// Solves RectIn for the size delta: 300 wide in a parent of 400 with anchors 0 and 1 needs -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    delta[i] = size - parentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    set_sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 position = anchoredPosition();
    position[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    Vector2 delta = sizeDelta_;
    delta[i] = size;
    // Changing the three fields in one Reshape walks the subtree once. The position set afterwards
    // places the pivot: for the right edge, inset 10, size 100 and pivot 0.5 give -60. The other
    // axis keeps its anchored value.
    Reshape([&] {
        anchorMin_[i] = anchor;
        anchorMax_[i] = anchor;
        sizeDelta_ = delta;
    });
    set_anchoredPosition(position);
}

// The anchored position comes last because turning it into a local position uses the anchors and
// pivot read just before, and the parent's rectangle as it is at that moment.
void RectTransform::Serialize(FieldVisitor& visitor) {
    visitor.Field("anchorMin", anchorMin_);
    visitor.Field("anchorMax", anchorMax_);
    visitor.Field("pivot", pivot_);
    visitor.Field("sizeDelta", sizeDelta_);
    Vector2 anchored = anchoredPosition();
    visitor.Field("anchoredPosition", anchored);
    if (visitor.reading()) {
        set_anchoredPosition(anchored);
    }
}

}  // namespace platform
