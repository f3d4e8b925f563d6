/*
 * Keeps the first outcome published for a request and drops any that comes later.
 */
#include "platform/services/http/HttpOperationState.h"

#include <utility>

namespace platform {

void HttpOperationState::Publish(HttpResponse outcome) {
    if (response.result == HttpResult::InProgress) {
        response = std::move(outcome);
    }
}

}  // namespace platform
