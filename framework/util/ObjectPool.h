#pragma once

#include <functional>

#include "framework/util/PoolBase.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Object.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace Orrivane::Util {

// A pool of engine components: copies of a template component, parked inactive while stored and
// destroyed when terminated. Handles are weak, so a copy destroyed elsewhere is seen as destroyed.
template <typename T>
class ObjectPool : public PoolBase<platform::Ref<T>> {
public:
    using Handle = platform::Ref<T>;
    using Base = PoolBase<Handle>;

    // Whether an object going back into storage has its scene object deactivated.
    bool InactiveObject = true;

    // Copies made by the caller's generator.
    ObjectPool(Handle origin, typename Base::Generator generator, int capacity)
        : Base(std::move(origin), std::move(generator), &Terminator) {
        this->Initialize(capacity);
    }
    // Copies of the template's object under `initParent`, with its local pose and its exact name.
    ObjectPool(Handle origin, platform::Transform* initParent, int capacity)
        : ObjectPool(std::move(origin), initParent, nullptr, capacity) {}
    // As above, then `initializer` (may be empty) is called with each new copy.
    ObjectPool(Handle origin, platform::Transform* initParent, std::function<void(T&)> initializer,
               int capacity)
        : Base(std::move(origin), CopyUnder(initParent, std::move(initializer)), &Terminator) {
        this->Initialize(capacity);
    }

    // Destroys the item's scene object unless it is destroyed already.
    static void Terminator(const Handle& item) {
        if (T* component = item.Get()) {
            platform::Object::Destroy(&component->gameObject());
        }
    }

protected:
    void OnReturn(const Handle& item) override {
        if (T* component = item.Get(); component && InactiveObject) {
            component->gameObject().SetActive(false);
        }
    }

private:
    static typename Base::Generator CopyUnder(platform::Transform* initParent,
                                              std::function<void(T&)> initializer) {
        return [parent = platform::Ref<platform::Transform>(initParent),
                initializer](const Handle& origin) -> Handle {
            T* original = origin.Get();
            if (original == nullptr) {
                return nullptr;
            }
            platform::GameObject* copy = platform::Object::Instantiate(original->gameObject(), parent.Get());
            if (copy == nullptr) {
                return nullptr;
            }
            copy->set_name(original->gameObject().name());
            T* component = copy->template GetComponent<T>();
            if (component != nullptr && initializer) {
                initializer(*component);
            }
            return component;
        };
    }
};

}  // namespace Orrivane::Util
