#pragma once

#include <atomic>

#include "platform/services/http/HttpOperation.h"
#include "platform/services/http/HttpRequest.h"
#include "platform/services/http/HttpResponse.h"

namespace platform {

// The HTTP client on libcurl. `Send` blocks and belongs on worker threads; `Start` is for frame code on
// the main thread and never blocks it. Nothing here logs a request's address, headers or body: they may
// carry tokens. Certificates are always verified; only http and https are spoken, and redirects are
// followed to https addresses only, so that a redirect cannot downgrade an exchange to plain text.
class HttpClient {
public:
    // Runs one exchange on the calling thread and answers how it ended; a set `stop` flag aborts it
    // within a few milliseconds. Safe from any number of threads at once.
    static HttpResponse Send(const HttpRequest& request, const std::atomic<bool>* stop = nullptr);
    // Main thread, engine running: starts the exchange on a worker thread and answers a handle whose
    // result appears at the start of a later frame. The request runs to its end even when the handle
    // is dropped; the engine's shutdown aborts it.
    static HttpOperation Start(HttpRequest request);
};

}  // namespace platform
