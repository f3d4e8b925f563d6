/*
 * Builds a response that carries no answer: the status stays 0 and the body empty.
 */
#include "platform/services/http/HttpResponse.h"

#include <utility>

namespace platform {

HttpResponse HttpResponse::Failure(HttpResult failure, std::string why) {
    HttpResponse response;
    response.result = failure;
    response.error = std::move(why);
    return response;
}

}  // namespace platform
