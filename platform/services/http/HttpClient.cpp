#include "platform/services/http/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

#include "platform/services/http/CurlTransfer.h"
#include "platform/services/http/HttpWorkers.h"

namespace platform {

namespace {

// libcurl's global set-up is not thread-safe, so the first exchange of the process does it once. It is
// never undone: worker threads may still be finishing while the process exits.
bool InitialiseCurl() {
    static std::once_flag once;
    static CURLcode code = CURLE_OK;
    std::call_once(once, [] { code = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return code == CURLE_OK;
}

}  // namespace

HttpResponse HttpClient::Send(const HttpRequest& request, const std::atomic<bool>* stop) {
    if (!InitialiseCurl()) {
        return HttpResponse::Failure(HttpResult::ConnectionError, "libcurl could not be initialised");
    }
    CurlTransfer transfer(request, stop);
    return transfer.Perform();
}

HttpOperation HttpClient::Start(HttpRequest request) {
    auto state = std::make_shared<HttpOperationState>();
    HttpWorkers::Run(state, std::move(request));
    return HttpOperation(std::move(state));
}

}  // namespace platform
