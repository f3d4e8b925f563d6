#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/util/tween/IEnumerator.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::Util {

// Steps resumable jobs once a frame for code that is no component itself (the framework's tweens). Each
// kept job has a key of its own; a job that ends is dropped and its done callback hears the key. One runner
// serves the process: its component lives on the object "UpdateService", made by the first AddJob and kept
// through scene loads. Main thread only.
class UpdateService : public platform::Behaviour {
public:
    using Job = std::shared_ptr<IEnumerator>;
    using Callback = std::function<void(int key)>;

private:
    // A kept job and its done callback (may be empty).
    struct Entry {
        Job job;
        Callback callback;
    };

    // The registered runner, or none.
    static inline platform::Ref<UpdateService> instance;
    // The kept jobs by key, listed in key order; shared, so that a pass holds an entry its step removes.
    static inline std::map<int, std::shared_ptr<const Entry>> jobs;
    // The keys of one pass; it only grows (by the pools' capacity rule, up to their limit), so a steady pass
    // allocates nothing.
    static inline std::vector<int> keys = std::vector<int>(4);
    // The jobs counted at the start of the pass.
    static inline int cntJob = 0;
    // The next key to hand out; keys still in use are skipped.
    static inline int nextKey = 1;

public:
    // Runs the job's first step at once and keeps the job when more steps follow; when it ends there, the
    // callback runs before this returns. Answers the job's key either way. The same job object still kept
    // keeps its key and replaces its kept pair. A null job throws "UpdateService : job is null"; an
    // exception of the first step reaches the caller and nothing is kept.
    static int AddJob(Job job, Callback callback = {});
    // Drops the job without its callback; true when it was kept.
    static bool RemoveJob(int key);
    // Whether a job is kept under the key.
    static bool ContainsJob(int key);

    // A second runner removes itself; the first registers and survives scene loads.
    void Awake() override;
    // The registration goes; the jobs stay until a later AddJob makes a new runner.
    void OnDestroy() override;
    // One pass over the kept jobs, by the registered runner only (a second one is on its way out).
    void Update() override;

private:
    // Makes and registers a runner when none lives.
    static void EnsureRunner();
    // The key of `job` when it is kept, else a fresh key.
    static int KeyFor(const Job& job);
    static int NextFreeKey();
    // Snapshots the keys and steps each kept job once.
    static void UpdateJob();
    // Steps the snapshot from `start`; a job that throws is logged and dropped, and the pass goes on.
    static void IterateJob(int start);
    // Steps the job under keys[index] when it is still kept.
    static void StepAt(int index);
};

}  // namespace Orrivane::Util
