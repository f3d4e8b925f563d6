/*
 * Abort acts only on a request still in progress, so an outcome already published is kept.
 */
#include "platform/services/http/HttpOperation.h"

#include <utility>

namespace platform {

HttpOperation::HttpOperation(std::shared_ptr<HttpOperationState> state) : state_(std::move(state)) {}

void HttpOperation::Abort() {
    if (isDone()) {
        return;
    }
    state_->stopRequested = true;
    state_->Publish(HttpResponse::Aborted());
}

}  // namespace platform
