#pragma once

#include <atomic>

#include "platform/services/http/HttpResponse.h"

namespace platform {

// What a frame-polled request shares between its handles and its worker. The worker only reads
// `stopRequested`; everything else is touched on the main thread alone.
struct HttpOperationState {
    // Set on the main thread to make the worker abandon the transfer.
    std::atomic<bool> stopRequested = false;
    // The outcome; InProgress until published.
    HttpResponse response;

    // Main thread: records the outcome unless one is already there (an abort comes first).
    void Publish(HttpResponse outcome);
};

}  // namespace platform
