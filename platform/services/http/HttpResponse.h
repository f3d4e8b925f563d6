#pragma once

#include <string>

#include "platform/services/http/HttpResult.h"

namespace platform {

// What one exchange answered. Failures are values here, never exceptions.
struct HttpResponse {
    // How the exchange ended.
    HttpResult result = HttpResult::InProgress;
    // The HTTP status, 0 when no answer came.
    int status = 0;
    // The answer's body as received (kept for error statuses too).
    std::string body;
    // Empty on success; otherwise what went wrong ("HTTP 404", "Timeout was reached").
    std::string error;

    // True when the server answered with a status below 400.
    bool ok() const { return result == HttpResult::Success; }
    // An exchange that got no answer, ended as `failure` for the reason `why`.
    static HttpResponse Failure(HttpResult failure, std::string why);
    // An exchange the caller cancelled.
    static HttpResponse Aborted() { return Failure(HttpResult::Aborted, "Request aborted"); }
};

}  // namespace platform
