/*
 * Steps the kept jobs from a single engine component. A job's first step runs inside AddJob, and
 * it enters the static map only when more steps follow. Each frame the registered runner copies
 * the map's keys into a buffer and looks every job up again by key, so a step or callback may add
 * or remove jobs without disturbing the walk. A job added during a pass waits for the next one.
 */
#include "framework/util/tween/UpdateService.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include "framework/util/PoolBase.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"

namespace Orrivane::Util {

namespace {

// The pools' capacity rule sizes the key buffer.
int OptimalCapacity(int count) {
    return PoolBase<std::shared_ptr<IEnumerator>>::GetOptimalCapacity(count);
}

}  // namespace

int UpdateService::AddJob(Job job, Callback callback) {
    if (!job) {
        throw std::invalid_argument("UpdateService : job is null");
    }
    EnsureRunner();
    // Taking a fresh key moves nextKey on before the step runs, so a job that adds another job in
    // its first step cannot share its key.
    const int key = KeyFor(job);
    if (job->MoveNext()) {
        jobs[key] = std::make_shared<const Entry>(Entry{std::move(job), std::move(callback)});
    } else if (callback) {
        callback(key);
    }
    return key;
}

bool UpdateService::RemoveJob(int key) {
    return jobs.erase(key) > 0;
}

bool UpdateService::ContainsJob(int key) {
    return jobs.contains(key);
}

void UpdateService::Awake() {
    if (instance && instance.Get() != this) {
        platform::Object::Destroy(this);
        return;
    }
    platform::Object::DontDestroyOnLoad(&gameObject());
    instance = this;
}

void UpdateService::OnDestroy() {
    // A duplicate that Awake destroyed also ends here and must leave the live runner registered.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void UpdateService::Update() {
    if (instance.Get() == this) {
        UpdateJob();
    }
}

void UpdateService::EnsureRunner() {
    if (instance) {
        return;
    }
    platform::GameObject* holder = platform::GameObject::Create("UpdateService");
    platform::Object::DontDestroyOnLoad(holder);
    instance = holder->AddComponent<UpdateService>();
    // No frame runs a job once its engine is gone, and what the jobs hold must not outlive it.
    platform::Engine::Current().OnShutdown([] { jobs.clear(); });
}

int UpdateService::KeyFor(const Job& job) {
    // Compares pointers, so only the very same job object counts as kept.
    const auto kept =
        std::find_if(jobs.begin(), jobs.end(), [&](const auto& entry) { return entry.second->job == job; });
    return kept != jobs.end() ? kept->first : NextFreeKey();
}

int UpdateService::NextFreeKey() {
    // With nextKey 5 and keys 5 and 6 in use, this answers 7 and leaves nextKey at 8. After
    // INT_MAX it wraps to 1, so 0 and negative keys are not handed out.
    int key = nextKey;
    while (jobs.contains(key)) {
        key = key == INT_MAX ? 1 : key + 1;
    }
    nextKey = key == INT_MAX ? 1 : key + 1;
    return key;
}

void UpdateService::UpdateJob() {
    cntJob = static_cast<int>(jobs.size());
    if (cntJob == 0) {
        return;
    }
    if (static_cast<int>(keys.size()) < cntJob) {
        keys = std::vector<int>(static_cast<std::size_t>(OptimalCapacity(cntJob)));
    }
    int index = 0;
    for (const auto& entry : jobs) {
        keys[static_cast<std::size_t>(index++)] = entry.first;
    }
    IterateJob(0);
}

void UpdateService::IterateJob(int start) {
    // The buffer can be longer than the pass, with old keys past cntJob: three jobs in four slots
    // use indices 0 to 2.
    const int end = std::min(static_cast<int>(keys.size()), cntJob);
    for (int i = start; i < end; ++i) {
        try {
            StepAt(i);
        } catch (...) {
            platform::Log::Exception(std::current_exception());
            jobs.erase(keys[static_cast<std::size_t>(i)]);
        }
    }
}

void UpdateService::StepAt(int index) {
    const int key = keys[static_cast<std::size_t>(index)];
    const auto kept = jobs.find(key);
    if (kept == jobs.end()) {
        return;
    }
    // Held here: the step may remove its own entry, and its callback still runs.
    const std::shared_ptr<const Entry> entry = kept->second;
    if (entry->job->MoveNext()) {
        return;
    }
    // Erased before the callback, which therefore finds the key gone and may add the same job
    // again.
    jobs.erase(key);
    if (entry->callback) {
        entry->callback(key);
    }
}

}  // namespace Orrivane::Util
