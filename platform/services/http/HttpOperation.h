#pragma once

#include <memory>
#include <string>

#include "platform/services/http/HttpOperationState.h"

namespace platform {

// The main thread's handle on a request started with HttpClient::Start, polled once a frame. Copies
// share the request. Its values change only between frames, never while frame code runs.
class HttpOperation {
private:
    std::shared_ptr<HttpOperationState> state_;

public:
    // A handle on a started request.
    explicit HttpOperation(std::shared_ptr<HttpOperationState> state);

    // True once the request ended in any way.
    bool isDone() const { return state_->response.result != HttpResult::InProgress; }
    // How it ended; InProgress until then.
    HttpResult result() const { return state_->response.result; }
    // Empty unless it failed; then what went wrong.
    const std::string& error() const { return state_->response.error; }
    // The HTTP status; 0 until an answer came, and when none did.
    int responseCode() const { return state_->response.status; }
    // The answer's body; empty until done.
    const std::string& text() const { return state_->response.body; }
    // Cancels a request still running: it is done at once with the result Aborted, and its worker stops.
    void Abort();
};

}  // namespace platform
