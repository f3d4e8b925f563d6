#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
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
    // Stamps of the last change of a local value or of the parent, and of the last change of the parent
    // alone, taken from one count shared by every transform.
    std::uint64_t changedAt_ = NextStamp();
    std::uint64_t reparentedAt_ = changedAt_;
    static inline std::atomic<std::uint64_t> lastStamp_{0};

public:
    // Relative to the parent (to the world for a root).
    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& position) { Assign(localPosition_, position); }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& rotation) { Assign(localRotation_, rotation); }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(const Vector3& scale) { Assign(localScale_, scale); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(const Vector3& degrees) { set_localRotation(Quaternion::Euler(degrees)); }

    // Change stamps: every change of a local value (one that sets it to what it was is none) or of the
    // parent takes a stamp later than every stamp before it, so a cache made at LatestStamp() can tell
    // whether its object moved by asking ChangedSince. The stamp of this transform's last local change.
    std::uint64_t changeStamp() const { return changedAt_; }
    // The stamp of the last change of this transform's parent (or sibling place).
    std::uint64_t reparentStamp() const { return reparentedAt_; }
    // The latest stamp any transform has taken.
    static std::uint64_t LatestStamp() { return lastStamp_.load(std::memory_order_relaxed); }
    // Whether the world placement may differ from what it was at `stamp`: this transform or an ancestor
    // changed after it.
    bool ChangedSince(std::uint64_t stamp) const;
    // Whether this transform or an ancestor took another parent after `stamp`.
    bool ReparentedSince(std::uint64_t stamp) const;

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
    static std::uint64_t NextStamp() { return lastStamp_.fetch_add(1, std::memory_order_relaxed) + 1; }
    // Stores a local value, stamping the change when any bit of it differs (the maths types' own
    // comparisons are approximate).
    template <typename Value>
    void Assign(Value& field, const Value& value) {
        if (std::memcmp(&field, &value, sizeof(Value)) != 0) {
            field = value;
            changedAt_ = NextStamp();
        }
    }
};

}  // namespace platform
