#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/objects/Object.h"

namespace platform {

// The weak handle every stored reference to a scene object uses. It tests false once the object is
// destroyed, and it tells "destroyed" from "never set".
template <typename T>
class Ref {
    T* object_ = nullptr;
    std::shared_ptr<ObjectLife> life_;

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->life() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : object_(other.Get()), life_(other.Get() ? other.Get()->life() : nullptr) {}

    // The object while it lives, else nullptr.
    T* Get() const { return IsAlive() ? object_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsAlive(); }

    // True while the referenced object lives.
    bool IsAlive() const { return life_ && life_->alive; }
    // True when the handle was set to an object that has since been destroyed.
    bool IsDestroyed() const { return life_ && !life_->alive; }
    // True when the handle was never set (or was reset).
    bool IsUnset() const { return !life_; }

    void Reset() {
        object_ = nullptr;
        life_.reset();
    }

    // Handles compare by the object they were set to, dead or alive.
    friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

}  // namespace platform
