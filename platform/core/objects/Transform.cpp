/*
 * Stores local placement and works out world placement on demand by recursing up the parent chain;
 * the world setters convert into the parent's space and call the local ones. SetParent and
 * SetSiblingIndex both relink through Unlink and Link, which update the parent's child list or the
 * scene's root list and stamp the moved transform. Descendants are not stamped: ChangedSince and
 * ReparentedSince look along the ancestors instead.
 */
#include "platform/core/objects/Transform.h"

#include <algorithm>

#include "platform/core/loop/Engine.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/Scene.h"
#include "platform/core/scenes/World.h"

namespace platform {

namespace {

Vector3 Divide(const Vector3& a, const Vector3& b) {
    // A zero divisor gives 0 instead of infinity or NaN: (6, 4, 1) over (2, 0, 1) is (3, 0, 1).
    const auto safe = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::set_position(const Vector3& position) {
    set_localPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse has to be multiplied on the
    // left to get the local part back.
    set_localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    // Scales are multiplied axis by axis without regard to rotation, so under a rotated, unevenly
    // scaled parent the result only approximates what the matrix does.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    set_position(position);
    set_rotation(rotation);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

void Transform::Translate(const Vector3& offset, bool local) {
    set_position(position() + (local ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& degrees, bool local) {
    const Quaternion turn = Quaternion::Euler(degrees);
    if (local) {
        // Multiplying on the right turns about the transform's own axes; the other branch
        // multiplies on the left and turns about the world's.
        set_localRotation(localRotation_ * turn);
    } else {
        set_rotation(turn * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    // A target at the transform's own position gives no direction to face, so the rotation is
    // kept.
    if (direction.sqrMagnitude() > 0.0f) {
        set_rotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // Catches both the transform itself and any of its descendants as the new parent. It must run
    // before anything is unlinked: a cycle would make every upward walk here endless.
    for (Transform* at = parent; at != nullptr; at = at->parent_) {
        if (at == this) {
            return;  // a transform cannot become its own descendant
        }
    }
    // The world placement is read only when it is kept: builders link thousands of children in place.
    const Vector3 worldPosition = worldPositionStays ? position() : Vector3::zero();
    const Quaternion worldRotation = worldPositionStays ? rotation() : Quaternion::identity();
    const Vector3 worldScale = worldPositionStays ? lossyScale() : Vector3::one();
    GameObject& object = gameObject();
    // Read before unlinking, because the answer depends on the ancestors and the scene that are
    // about to change.
    const bool wasActive = object.activeInHierarchy();

    Unlink();
    Scene* scene = parent ? parent->gameObject().scene() : object.scene();
    // Belongs between the two link steps: Unlink takes a root out of the scene the object still
    // has, and Link reads the scene anew when it inserts a root. Without a parent the object stays
    // in its own scene.
    World::AssignScene(object, scene);
    Link(parent, -1);

    if (worldPositionStays) {
        set_position(worldPosition);
        set_rotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
        // parent's scale is 0 the local scale becomes 0.
        set_localScale(parent_ ? Divide(worldScale, parent_->lossyScale()) : worldScale);
    }
    const bool isActive = object.activeInHierarchy();
    // Only a real flip of the effective state is reported, and only after links and placement are
    // final, so hooks see the object where it ends up.
    if (wasActive != isActive && Engine::HasCurrent()) {
        World& world = Engine::Current().world();
        isActive ? world.Activate(object) : world.Deactivate(object);
    }
}

bool Transform::ChangedSince(std::uint64_t stamp) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        // The comparison is strict: a change carrying exactly `stamp` counts as already seen.
        if (at->changedAt_ > stamp) {
            return true;
        }
    }
    return false;
}

bool Transform::ReparentedSince(std::uint64_t stamp) const {
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at->reparentedAt_ > stamp) {
            return true;
        }
    }
    return false;
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parent_ != nullptr) {
        at = at->parent_;
    }
    return *at;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

namespace {
// The place of a transform among its parent's children.
template <typename List>
int IndexIn(const List& list, const void* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}
}  // namespace

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        return IndexIn(parent_->children_, this);
    }
    const Scene* scene = gameObject().scene();
    return scene ? scene->IndexOfRoot(&gameObject()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    Transform* parent = parent_;
    // Unlink clears `parent_`, hence the saved copy. The index counts the siblings left after
    // removal: moving A of A, B, C to 1 gives B, A, C.
    Unlink();
    Link(parent, index);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(-1);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with a matching name is taken and there is no backtracking: for
        // "Arm/Hand", if the first Arm has no Hand, a second Arm is not tried.
        for (const Transform* child : at->children_) {
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves the start, and that is answered with nullptr, not with this
    // transform.
    return const_cast<Transform*>(at == this ? nullptr : at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at the transform itself, so it counts as a child of itself.
    for (const Transform* at = this; at != nullptr; at = at->parent_) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChildren() {
    // Each SetParent call erases the child from `children_`, which is what ends the loop; taking
    // from the back avoids shifting the others.
    while (!children_.empty()) {
        children_.back()->SetParent(nullptr, true);
    }
}

void Transform::Unlink() {
    GameObject::HierarchyChanged();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
        // Only a former child is stamped here, since losing its parent alters its world placement;
        // a root leaving the scene's list keeps its placement.
        changedAt_ = reparentedAt_ = NextStamp();
    } else if (Scene* scene = gameObject().scene()) {
        scene->RemoveRoot(&gameObject());
    }
}

void Transform::Link(Transform* parent, int index) {
    parent_ = parent;
    GameObject::HierarchyChanged();
    changedAt_ = reparentedAt_ = NextStamp();
    if (parent != nullptr) {
        const auto size = static_cast<int>(parent->children_.size());
        // A negative or too large index appends: with three children, -1 and 7 both become 3,
        // while 0 puts the transform first.
        const int at = index < 0 || index > size ? size : index;
        parent->children_.insert(parent->children_.begin() + at, this);
    } else if (Scene* scene = gameObject().scene()) {
        scene->InsertRoot(&gameObject(), index);
    }
}

}  // namespace platform
