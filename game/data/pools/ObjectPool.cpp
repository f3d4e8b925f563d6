/*
 * Fills the pool during the first LoadPool, spread over frames, and afterwards lends copies by
 * name. A copy is free while it is an inactive child of its template's container, so the user must
 * activate it or move it elsewhere before that name is asked for again. A give-back finds the
 * container through the copy's name, so a copy must keep that name. Delayed give-backs remember
 * the hand-out they belong to and wait on takeBack, which a full take-back cancels.
 */
#include "game/data/pools/ObjectPool.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "game/data/helpers/ExtensionMethods.h"
#include "platform/core/log/Log.h"
#include "platform/core/scenes/Resources.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector3.h"

using platform::GameObject;
using platform::Log;
using platform::Ref;
using platform::Task;
using platform::Transform;

namespace {

std::string ContainerName(std::string_view name) {
    return "[" + std::string(name) + "]";
}

}  // namespace

void ObjectPool::Awake() {
    Singleton::Awake();
    // From the creation on, not from the first start: a stage load may fill the pool in the very frame it
    // was made, and the copies must not go down with the scene that follows.
    DontDestroyOnLoad(&gameObject());
}

Task<void> ObjectPool::LoadPool() {
    try {
        // The template list doubles as the mark of the first load: once it holds a template, later
        // calls go to the take-back below.
        if (templates.empty()) {
            // Every template file is read ahead on worker threads, while the frames build what has been
            // read and copy it, folder after folder; the curtain takes the first frame, in which the
            // reading begins. A pool destroyed meanwhile ends the load.
            const std::vector<std::vector<std::string>> folders = TemplateFolders();
            // The curtain's path heads the list because CreateLoadingObj needs it at once, before
            // any template is built.
            std::vector<std::string> reading = {path + loadingPath};
            for (const std::vector<std::string>& paths : folders) {
                reading.insert(reading.end(), paths.begin(), paths.end());
            }
            platform::Resources::PrepareTemplates(reading);
            CreateLoadingObj();
            const platform::CancellationToken alive = GetCancellationTokenOnDestroy();
            co_await platform::Tasks::NextFrame(alive);
            for (const std::vector<std::string>& paths : folders) {
                for (std::size_t next = 0; next < paths.size();) {
                    next = LoadTemplatesInFrame(paths, next);
                    co_await platform::Tasks::NextFrame(alive);
                }
            }
            co_return;
        }
        co_await AllReturnObjectPool();
    } catch (const std::exception& failure) {
        // A failure, such as a missing curtain, ends here: the awaiting caller resumes normally,
        // and what was built so far stays in the pool.
        Log::Error(TALMERIX::ExtensionMethods::GetFullException(failure));
    }
}

void ObjectPool::CreateLoadingObj() {
    const GameObject* curtain = platform::Resources::Load(path + loadingPath);
    if (curtain == nullptr) {
        throw std::runtime_error("no loading curtain at " + path + loadingPath);
    }
    GameObject* copy = Instantiate(*curtain, platform::Vector3::zero(), platform::Quaternion::identity());
    copy->transform().SetParent(&transform());
    CutCloneName(*copy);
    copy->SetActive(false);
    // The curtain gets no container and no entry in poolObjs, so it is not lent by name, and the
    // loop of a take-back passes it by.
    loadingObj = copy;
}

std::vector<std::vector<std::string>> ObjectPool::TemplateFolders() const {
    std::vector<std::vector<std::string>> folders;
    for (const std::string& folder : addPath) {
        folders.push_back(platform::Resources::TemplatePaths(path + folder));
    }
    return folders;
}

std::size_t ObjectPool::LoadTemplatesInFrame(std::span<const std::string> paths, std::size_t next) {
    const auto begun = std::chrono::steady_clock::now();
    // Needs next to be inside paths. The first template is built even if its file is not read yet,
    // which guarantees progress. The budget is checked between templates, so a frame can overrun
    // by one: with 6 ms and templates of 4 ms each, the second starts at 4 ms, ends at 8 ms and is
    // the last.
    do {
        LoadTemplate(paths[next++]);
    } while (next < paths.size() && platform::Resources::IsTemplateReady(paths[next]) &&
             std::chrono::steady_clock::now() - begun < frameBudget);
    return next;
}

void ObjectPool::LoadTemplate(const std::string& templatePath) {
    if (GameObject* loaded = platform::Resources::Load(templatePath)) {
        templates.emplace_back(loaded);
        // Starting at the index just added gives first copies to this template alone; starting at
        // 0 would copy the earlier ones again.
        InitializeObjectPool(templates.size() - 1);
    }
}

void ObjectPool::InitializeObjectPool(std::size_t first) {
    for (std::size_t index = first; index < templates.size(); ++index) {
        const Ref<GameObject>& pooled = templates[index];
        const std::string& name = pooled->name();
        GameObject* container = GameObject::Create(ContainerName(name));
        container->transform().SetParent(&transform());
        // Both maps use the template's own name, and CutCloneName gives each copy the same one,
        // which is what leads a copy back to this container.
        categoryDic[name] = &container->transform();
        poolDic[name] = pooled;
        for (int i = 0; i < poolSize; ++i) {
            CreatePoolObj(*pooled, &container->transform());
        }
    }
}

GameObject* ObjectPool::CreatePoolObj(std::string_view name) {
    const auto found = poolDic.find(name);
    // A template that has been destroyed is treated like an unknown name.
    if (found == poolDic.end() || !found->second) {
        return nullptr;
    }
    return CreatePoolObj(*found->second, Container(name));
}

GameObject* ObjectPool::CreatePoolObj(const GameObject& pooled, Transform* container) {
    GameObject* copy = Instantiate(pooled, platform::Vector3::zero(), platform::Quaternion::identity());
    copy->transform().SetParent(container);
    // Scale and rotation are set after the parenting, since a change of parent may rewrite the
    // local values.
    copy->transform().set_localScale(platform::Vector3::one());
    copy->transform().set_rotation(platform::Quaternion::identity());
    CutCloneName(*copy);
    copy->SetActive(false);
    poolObjs.emplace_back(copy);
    return copy;
}

GameObject* ObjectPool::GetObjectFromPool(std::string_view name) {
    // An unknown name is only logged here; the steps below then find neither container nor
    // template, and the result is nullptr.
    if (!poolDic.contains(name)) {
        Log::Info(std::string(name) + " 키가 없습니다.");
    }
    GameObject* free = nullptr;
    if (const Transform* container = Container(name)) {
        // Only children of the container are looked at, so a copy its user has moved elsewhere is
        // not lent twice, even while it is inactive.
        for (Transform* child : container->children()) {
            if (!child->gameObject().activeSelf()) {
                free = &child->gameObject();
                break;
            }
        }
    }
    if (free == nullptr) {
        // With no free copy the pool grows by one, so poolSize is a starting number and not a
        // limit.
        free = CreatePoolObj(name);
    }
    if (free != nullptr) {
        // A delayed return booked at count 3 does nothing once the copy has been lent again and
        // stands at 4.
        ++issues[free->GetInstanceID()];
    }
    return free;
}

void ObjectPool::ReturnObjectToPool(GameObject* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    // Without a container for its name the object is left as it is, neither moved nor deactivated.
    Transform* container = Container(object->name());
    if (container == nullptr) {
        Log::Error("categoryDic 딕셔너리에 [" + object->name() + "]가 존재하지 않습니다.");
        return;
    }
    object->transform().SetParent(container);
    object->SetActive(false);
}

void ObjectPool::ReturnObjectToPool(GameObject* object, float delay) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    // The count is read now and not after the delay, which ties the return to the present
    // hand-out.
    DelayedReturn(object, IssueOf(*object), delay).Forget();
}

Task<void> ObjectPool::DelayedReturn(Ref<GameObject> object, unsigned issue, float delay) {
    // The wait ends early on a take-back, which returns the copies itself, or when the pool is
    // destroyed.
    const auto bound = platform::CancellationTokenSource::CreateLinkedTokenSource(
        takeBack.Token(), GetCancellationTokenOnDestroy());
    // Whole milliseconds, as the give-back has always counted them.
    const float seconds = std::trunc(delay * 1000.0f) / 1000.0f;
    co_await platform::Tasks::Delay(seconds, platform::DelayType::DeltaTime, bound.Token());
    // The weak reference yields nullptr if the copy was destroyed during the wait, and the call
    // then does nothing.
    ReturnIssuedObject(object.Get(), issue);
}

void ObjectPool::ReturnIssuedObject(GameObject* object, unsigned issue) {
    if (object != nullptr && object->IsAlive() && IssueOf(*object) == issue) {
        ReturnObjectToPool(object);
    }
}

unsigned ObjectPool::IssueOf(const GameObject& object) const {
    const auto found = issues.find(object.GetInstanceID());
    // Zero means never handed out, as the first hand-out counts to 1.
    return found == issues.end() ? 0u : found->second;
}

void ObjectPool::ReturnLoadingObjectToPool() {
    if (loadingObj) {
        loadingObj->SetActive(false);
    }
}

Task<void> ObjectPool::AllReturnObjectPool() {
    Log::Info("Return하는 Obj의 갯수는 <color=red>" + std::to_string(poolObjs.size()) + "개</color>입니다");
    // Pending returns are cancelled before the copies go back. The new source is needed because a
    // cancelled one stays cancelled and would end later waits too.
    takeBack.Cancel();
    takeBack = platform::CancellationTokenSource();
    bool dropped = false;
    // The index advances only when nothing was erased, because erasing moves the next entry into
    // the same place: with entry 1 of 0 to 2 dead, the old entry 2 is examined next as entry 1.
    for (std::size_t i = 0; i < poolObjs.size();) {
        if (!poolObjs[i]) {
            Log::Warning("Return하는 <color=red>" + std::to_string(i) +
                         "번째 Obj</color>는 null 객체입니다. 삭제합니다.");
            poolObjs.erase(poolObjs.begin() + static_cast<std::ptrdiff_t>(i));
            dropped = true;
            continue;
        }
        ReturnObjectToPool(poolObjs[i].Get());
        ++i;
    }
    if (dropped) {
        co_await FindAllPoolObj();
    }
    co_await platform::Tasks::NextFrame();
}

Task<void> ObjectPool::FindAllPoolObj() {
    for (GameObject* tagged : GameObject::FindGameObjectsWithTag("ObjectPool")) {
        ReturnObjectToPool(tagged);
        poolObjs.emplace_back(tagged);
    }
    co_await platform::Tasks::NextFrame();
}

Transform* ObjectPool::Container(std::string_view name) const {
    const auto found = categoryDic.find(name);
    return found == categoryDic.end() ? nullptr : found->second.Get();
}

void ObjectPool::CutCloneName(GameObject& copy) {
    const std::string& name = copy.name();
    // Everything from the first "(Clone)" on is dropped; a name without it stays unchanged.
    const auto clone = name.find("(Clone)");
    if (clone != std::string::npos) {
        copy.set_name(name.substr(0, clone));
    }
}
