#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/data/pools/ComponentPool.h"
#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"

// The process-wide pool of everything the park shows again and again. It loads the pooled templates under
// "Pools/", keeps one container per template and hands out copies by template name; copies are given back,
// never destroyed, and a stage change takes every copy back before the next stage scene loads.
class ObjectPool : public TALMERIX::Singleton<ObjectPool> {
private:
    std::unordered_map<std::type_index, std::unique_ptr<ComponentPoolBase>> componentPools;
    int poolSize = 1;
    std::vector<platform::Ref<platform::GameObject>> templates;
    platform::Ref<platform::GameObject> loadingObj;
    std::string path = "Pools/";
    std::array<std::string, 5> addPath = {"Obj/", "UI/", "Skins_Player/", "Skins_Visitor/", "Skins_Worker"};
    std::string loadingPath = "Loading/LoadingScreen";
    std::map<std::string, platform::Ref<platform::GameObject>, std::less<>> poolDic;
    // Each template's container ("[name]"), by the template's name.
    std::map<std::string, platform::Ref<platform::Transform>, std::less<>> categoryDic;
    std::vector<platform::Ref<platform::GameObject>> poolObjs;
    // How often each copy has been handed out, by instance id: a late give-back that was meant for an
    // earlier hand-out must not take the copy from its present user.
    std::unordered_map<int, unsigned> issues;
    // Cancelled at every take-back, so that waits belonging to the old scene end with it.
    platform::CancellationTokenSource takeBack;
    // How long a frame of the first load builds templates.
    std::chrono::microseconds frameBudget = kFrameBudget;

public:
    // How long a frame of the first load goes on building templates and their copies: it takes the next
    // template while this lasts and that template has been read, so that no frame of the boot carries a
    // large share of the pool. Each frame takes one template at least.
    static constexpr std::chrono::microseconds kFrameBudget{6000};

    // Registers the pool and keeps its object through scene loads from this moment on.
    void Awake() override;

    // First call: loads the curtain and the templates and makes the first copies; later calls take every
    // copy back.
    platform::Task<void> LoadPool();
    // A free copy of the template, inactive and still in its container; nullptr for an unknown name.
    platform::GameObject* GetObjectFromPool(std::string_view name);
    // Gives a copy back: into its container (world position kept), then inactive.
    void ReturnObjectToPool(platform::GameObject* object);
    // Gives a copy back after `delay` seconds of game time, unless it was handed out again meanwhile or a
    // take-back came first.
    void ReturnObjectToPool(platform::GameObject* object, float delay);
    // Gives a copy back only while `issue` is still its latest hand-out.
    void ReturnIssuedObject(platform::GameObject* object, unsigned issue);
    // How often the copy has been handed out; callers keep it to give back only their own hand-out.
    unsigned IssueOf(const platform::GameObject& object) const;
    // Deactivates the loading curtain.
    void ReturnLoadingObjectToPool();
    // The loading curtain, or nullptr before the first load.
    platform::GameObject* GetLoadingObject() const { return loadingObj.Get(); }
    // Takes back every copy the pool made or adopted.
    platform::Task<void> AllReturnObjectPool();
    // A token cancelled at the next take-back: waits of the present scene watch it.
    platform::CancellationToken TakeBackToken() const { return takeBack.Token(); }
    // Sets how long a frame of the first load builds templates (kFrameBudget unless set).
    void set_frameBudget(std::chrono::microseconds budget) { frameBudget = budget; }

    // The object's T component, from T's cache while the object rests in the pool.
    template <typename T>
    T* FindComponent(platform::GameObject* object);
    // Adds the pair to T's cache.
    template <typename T>
    void ComponentAddToPool(platform::GameObject* object, T* component);
    // A copy of T's cache; nothing when T has none (abstract component types).
    template <typename T>
    std::optional<typename ComponentPool<T>::Map> GetComponentPoolDictionary();

private:
    void CreateLoadingObj();
    // The paths of every template folder, in load order.
    std::vector<std::vector<std::string>> TemplateFolders() const;
    // Loads the templates of `paths` from `next` on, each with its first copies, for one frame's budget;
    // answers where the next frame goes on.
    std::size_t LoadTemplatesInFrame(std::span<const std::string> paths, std::size_t next);
    // Adds the template at `templatePath`, when it loads, and makes its first copies.
    void LoadTemplate(const std::string& templatePath);
    // Makes the first copies of the templates from `first` on.
    void InitializeObjectPool(std::size_t first);
    platform::GameObject* CreatePoolObj(std::string_view name);
    // A copy of `pooled` in `container`, inactive.
    platform::GameObject* CreatePoolObj(const platform::GameObject& pooled, platform::Transform* container);
    platform::Task<void> FindAllPoolObj();
    platform::Task<void> DelayedReturn(platform::Ref<platform::GameObject> object, unsigned issue,
                                       float delay);
    platform::Transform* Container(std::string_view name) const;
    // Drops the engine's "(Clone)" ending, so that a copy bears its template's name.
    static void CutCloneName(platform::GameObject& copy);
    // T's cache, made on first use for every concrete component type; nullptr for abstract ones.
    template <typename T>
    ComponentPool<T>* GetPool();
};

template <typename T>
T* ObjectPool::FindComponent(platform::GameObject* object) {
    if (object == nullptr || !object->IsAlive()) {
        return nullptr;
    }
    if (ComponentPool<T>* pool = GetPool<T>()) {
        if (T* cached = pool->Get(*object)) {
            return cached;
        }
    }
    T* own = object->GetComponent<T>();
    ComponentAddToPool(object, own);
    return own;
}

template <typename T>
void ObjectPool::ComponentAddToPool(platform::GameObject* object, T* component) {
    if (ComponentPool<T>* pool = GetPool<T>()) {
        pool->Add(object, component);
    }
}

template <typename T>
std::optional<typename ComponentPool<T>::Map> ObjectPool::GetComponentPoolDictionary() {
    if (ComponentPool<T>* pool = GetPool<T>()) {
        return pool->GetAllComponents();
    }
    return std::nullopt;
}

template <typename T>
ComponentPool<T>* ObjectPool::GetPool() {
    if constexpr (std::is_abstract_v<T>) {
        return nullptr;
    } else {
        auto& slot = componentPools[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<ComponentPool<T>>();
        }
        return static_cast<ComponentPool<T>*>(slot.get());
    }
}
