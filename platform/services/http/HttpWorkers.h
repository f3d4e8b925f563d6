#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/http/HttpOperationState.h"
#include "platform/services/http/HttpRequest.h"

namespace platform {

class Engine;

// The threads that run frame-polled requests, one per request. The first request under an engine ties
// their shutdown to the engine's, so that no worker outlives it. A process forked from one with workers
// starts with none: the parent's threads do not exist in the child, so their handles are let go unjoined.
class HttpWorkers {
private:
    // One worker thread and what it serves.
    struct Worker {
        std::thread thread;
        std::shared_ptr<HttpOperationState> state;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    static inline std::mutex mutex_;
    static inline std::vector<Worker> workers_;
    static inline Engine* boundEngine_ = nullptr;

public:
    // Main thread: runs `request` on a new worker; its outcome reaches `state` through MainThread::Post.
    static void Run(std::shared_ptr<HttpOperationState> state, HttpRequest request);
    // Main thread: aborts every running request and joins every worker. The engine calls it when it
    // shuts down; the outcomes of aborted requests are never published.
    static void Shutdown();
    // Workers not joined yet.
    static int Count();

private:
    static void BindToEngine();
    // Once per process: keeps the worker list whole across a fork and empties it in the child.
    static void InstallForkHandlers();
    static void BeforeFork();
    static void AfterForkInParent();
    static void AfterForkInChild();
    // Joins the workers whose request has ended, so that a long run does not pile up threads.
    static void JoinFinished();
};

}  // namespace platform
