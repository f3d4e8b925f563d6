#pragma once

#include <unordered_map>

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

// What the object pool keeps of every component cache, whatever its component type.
class ComponentPoolBase {
public:
    virtual ~ComponentPoolBase() = default;
};

// The cache of one component type over the pooled copies: at most one component per object, answered only
// while the copy rests in the pool (inactive), because a copy in use may have been changed by its user.
template <typename T>
class ComponentPool : public ComponentPoolBase {
public:
    // One cached pair; the object is kept weakly, as every scene reference is.
    struct Entry {
        platform::Ref<platform::GameObject> object;
        platform::Ref<T> component;
    };
    // The cached pairs by the object's instance id, which is never reused.
    using Map = std::unordered_map<int, Entry>;

private:
    Map poolComponentDic;

public:
    // Adds the pair when the object lives, the component is given and the object has no entry yet.
    void Add(platform::GameObject* object, T* component) {
        if (object == nullptr || !object->IsAlive() || component == nullptr) {
            return;
        }
        poolComponentDic.try_emplace(object->GetInstanceID(), Entry{object, component});
    }

    // The cached component of an inactive object whose component still lives; otherwise nullptr.
    T* Get(const platform::GameObject& object) const {
        const auto found = poolComponentDic.find(object.GetInstanceID());
        if (found == poolComponentDic.end() || object.activeSelf()) {
            return nullptr;
        }
        return found->second.component.Get();
    }

    // A copy of every cached pair.
    Map GetAllComponents() const { return poolComponentDic; }
};
