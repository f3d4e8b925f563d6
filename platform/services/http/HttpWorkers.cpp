/*
 * Gives each request its own thread, which makes the transfer and hands the response to the main
 * thread instead of writing it into the shared state. The mutex guards the worker list and the
 * engine binding. Threads are joined outside the lock, either when a later request starts or at
 * shutdown.
 */
#include "platform/services/http/HttpWorkers.h"

#include <pthread.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/core/loop/Engine.h"
#include "platform/core/loop/MainThread.h"
#include "platform/services/http/HttpClient.h"

namespace platform {

void HttpWorkers::Run(std::shared_ptr<HttpOperationState> state, HttpRequest request) {
    InstallForkHandlers();
    BindToEngine();
    JoinFinished();
    // Shared with the thread, so it can still be set while the Worker entry moves about in the
    // list.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([state, finished, request = std::move(request)] {
        HttpResponse response = HttpClient::Send(request, &state->stopRequested);
        // An abort can still come after this test; Publish then finds Aborted in place and drops
        // the response.
        if (!state->stopRequested) {
            MainThread::Post([state, response = std::move(response)] { state->Publish(response); });
        }
        *finished = true;
    });
    std::lock_guard lock(mutex_);
    workers_.push_back({std::move(thread), std::move(state), std::move(finished)});
}

void HttpWorkers::Shutdown() {
    std::vector<Worker> stopping;
    {
        std::lock_guard lock(mutex_);
        stopping.swap(workers_);
        // Forgotten here so that the next Run registers Shutdown again.
        boundEngine_ = nullptr;
    }
    // All the flags are raised before the first join, so the workers wind down side by side rather
    // than one after another.
    for (Worker& worker : stopping) {
        worker.state->stopRequested = true;
    }
    for (Worker& worker : stopping) {
        worker.thread.join();
    }
}

int HttpWorkers::Count() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(workers_.size());
}

void HttpWorkers::BindToEngine() {
    Engine& engine = Engine::Current();
    {
        std::lock_guard lock(mutex_);
        if (boundEngine_ == &engine) {
            return;
        }
        boundEngine_ = &engine;
    }
    engine.OnShutdown(&HttpWorkers::Shutdown);
}

void HttpWorkers::InstallForkHandlers() {
    // The static's initialiser runs once, so later requests do not register the handlers again.
    static const bool installed = ::pthread_atfork(&HttpWorkers::BeforeFork, &HttpWorkers::AfterForkInParent,
                                                   &HttpWorkers::AfterForkInChild) == 0;
    (void)installed;
}

void HttpWorkers::BeforeFork() {
    // Held across the fork, so the child never copies a list that another thread is halfway
    // through changing.
    mutex_.lock();
}

void HttpWorkers::AfterForkInParent() {
    mutex_.unlock();
}

void HttpWorkers::AfterForkInChild() {
    // Joining or destroying a handle of a thread the child does not have would crash or abort; the
    // handles stay reachable here, never used again.
    static auto* const abandoned = new std::vector<Worker>;
    std::move(workers_.begin(), workers_.end(), std::back_inserter(*abandoned));
    workers_.clear();
    mutex_.unlock();
}

void HttpWorkers::JoinFinished() {
    std::vector<Worker> ended;
    {
        std::lock_guard lock(mutex_);
        // Running workers stay in front in their order; the ended ones gather at the back and are
        // moved out.
        const auto running = std::stable_partition(workers_.begin(), workers_.end(),
                                                   [](const Worker& worker) { return !*worker.finished; });
        std::move(running, workers_.end(), std::back_inserter(ended));
        workers_.erase(running, workers_.end());
    }
    for (Worker& worker : ended) {
        worker.thread.join();
    }
}

}  // namespace platform
