#pragma once

#include <string_view>
#include <vector>

#include "platform/core/objects/Component.h"
#include "platform/runtime/maths/Matrix4x4.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// Position, rotation and scale relative to a parent, and the ordered children. Every game object has one.
class Transform final : public Component {
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

public:
    // Relative to the parent (to the world for a root).
    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& position) { localPosition_ = position; }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& rotation) { localRotation_ = rotation; }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(const Vector3& scale) { localScale_ = scale; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees); }

    // In world space.
    Vector3 position() const;
    void set_position(const Vector3& position);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& degrees) { set_rotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring the skew that rotated non-uniform parents would add.
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // The object's axes in world space.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void set_forward(const Vector3& direction) { set_rotation(Quaternion::LookRotation(direction)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& point) const {
        return localToWorldMatrix().MultiplyPoint3x4(point);
    }
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    // Moves in world space (or in local axes when `local`).
    void Translate(const Vector3& offset, bool local = true);
    // Rotates by Euler degrees about the local axes (or the world's when not `local`).
    void Rotate(const Vector3& degrees, bool local = true);
    // Turns the forward axis towards a point.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    // The parent, or nullptr for a root.
    Transform* parent() const { return parent_; }
    // Reparents; with `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a slash-separated path of names ("Body/Hand"), or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    // Detaches every child to the root of this object's scene.
    void DetachChildren();

private:
    friend class GameObject;
    friend class World;
    friend class SceneManager;
    void Unlink();
    void Link(Transform* parent, int index);
};

}  // namespace platform
