#pragma once

#include <memory>

#include "framework/ui/imagetext/ImageTextSetting.h"
#include "framework/util/ObjectPool.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::UI {

// A pool component of copies of a template component T, serving one key of TEnum. The copies are made at
// Init under the pool's parent and kept inactive there until taken.
template <typename T, typename TEnum>
class BaseObjectPool : public platform::Behaviour {
public:
    // Makes the pool: `_createCount` copies of the template; without a template logs and stays unmade.
    virtual void Init();
    // Set-up of the copies once the pool is made.
    virtual void OnInit() = 0;
    // Takes the template from the glyph template path of the image-text settings.
    virtual void SetPrefabTarget();
    // Set-up of a copy the pool makes after Init, when all copies are out; nothing here.
    virtual void OnGrow(T& /*item*/) {}

    void SetPrefabTarget(T* prefab) { _prefabTarget = prefab; }
    void SetParent(platform::Transform* parent) { _parent = parent; }
    void SetCapacity(int capacity) { _createCount = capacity; }
    void SetEnumType(TEnum enumType) { _enumType = enumType; }
    TEnum EumType() const { return _enumType; }
    bool IsInit() const { return _isInit; }

    // A copy from the pool, the pool growing by one when all are out; nullptr (logged) before Init.
    T* Get();
    // Takes a copy back; one not out is ignored.
    void Return(T* item);
    void ReturnAll();
    // Destroys every copy and forgets the pool.
    void Release();
    // How many copies the pool holds, out or in.
    int Count() const { return _pool ? _pool->Count() : 0; }

    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    // The pool, once made.
    Util::ObjectPool<T>* Pool() const { return _pool.get(); }

    platform::Ref<T> _prefabTarget;
    platform::Ref<platform::Transform> _parent;
    int _createCount = 0;
    bool _isInit = false;
    TEnum _enumType{};

private:
    std::unique_ptr<Util::ObjectPool<T>> _pool;
};

template <typename T, typename TEnum>
void BaseObjectPool<T, TEnum>::Init() {
    if (_isInit) {
        return;
    }
    if (!_prefabTarget) {
        platform::Log::Error("BaseObjectPool Init Error, _prefabTarget is null");
        return;
    }
    if (!_parent) {
        _parent = &transform();
    }
    _pool = std::make_unique<Util::ObjectPool<T>>(
        _prefabTarget, _parent.Get(),
        [this](T& item) {
            if (_isInit) {
                OnGrow(item);
            }
        },
        _createCount);
    OnInit();
    _prefabTarget.Reset();
    _isInit = true;
}

template <typename T, typename TEnum>
void BaseObjectPool<T, TEnum>::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_prefabTarget", _prefabTarget);
    visitor.Field("_parent", _parent);
    visitor.Field("_createCount", _createCount);
    visitor.Field("_enumType", _enumType);
}

template <typename T, typename TEnum>
void BaseObjectPool<T, TEnum>::SetPrefabTarget() {
    const platform::GameObject* prefab =
        platform::Resources::Load(ImageTextSetting::BaseImageTextPrefabPath());
    _prefabTarget = prefab != nullptr ? prefab->GetComponent<T>() : nullptr;
}

template <typename T, typename TEnum>
T* BaseObjectPool<T, TEnum>::Get() {
    if (!_pool) {
        platform::Log::Error("_pool is null");
        return nullptr;
    }
    return _pool->Get(true).Get();
}

template <typename T, typename TEnum>
void BaseObjectPool<T, TEnum>::Return(T* item) {
    if (_pool) {
        _pool->Return(platform::Ref<T>(item));
    }
}

template <typename T, typename TEnum>
void BaseObjectPool<T, TEnum>::ReturnAll() {
    if (_pool) {
        _pool->ReturnAll();
    }
}

template <typename T, typename TEnum>
void BaseObjectPool<T, TEnum>::Release() {
    _parent.Reset();
    if (_pool) {
        _pool->Clear(false);
    }
}

}  // namespace Orrivane::UI
