#include "platform/core/loop/MainThread.h"

#include <pthread.h>

#include <atomic>
#include <cassert>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/log/Log.h"

namespace platform {

namespace {

struct MainThreadState {
    std::atomic<std::thread::id> owner;
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

MainThreadState& State();

// A fork never copies the queue while a worker is halfway through a post, so a forked child's queue is
// whole and unlocked.
void LockForFork() {
    State().mutex.lock();
}
void UnlockAfterFork() {
    State().mutex.unlock();
}

// Never destroyed: worker threads may still post while the process exits.
MainThreadState& State() {
    static MainThreadState* const state = [] {
        auto* created = new MainThreadState;
        created->owner = std::this_thread::get_id();
        ::pthread_atfork(&LockForFork, &UnlockAfterFork, &UnlockAfterFork);
        return created;
    }();
    return *state;
}

// Touched while the program loads, so that the default main thread is the one that runs static
// initialisation, not whichever worker happens to log or post first.
[[maybe_unused]] const bool touchedAtLoad = (State(), true);

}  // namespace

void MainThread::Post(std::function<void()> fn) {
    assert(fn);
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.pending.push_back(std::move(fn));
}

void MainThread::Drain() {
    assert(IsMainThread());
    auto& state = State();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(state.mutex);
        batch.swap(state.pending);
    }
    // The lock is released while the batch runs, so that what it posts lands in the next batch.
    for (auto& fn : batch) {
        try {
            fn();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

bool MainThread::IsMainThread() {
    return State().owner.load() == std::this_thread::get_id();
}

void MainThread::BindToCurrentThread() {
    State().owner = std::this_thread::get_id();
}

void MainThread::Clear() {
    auto& state = State();
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(state.mutex);
        dropped.swap(state.pending);
    }
    // `dropped` dies here, outside the lock, in case a captured object's destructor posts.
}

}  // namespace platform
