/*
 * Carries one HTTP request through libcurl and turns the outcome into an HttpResponse. Perform
 * sets the options, headers and body on the easy handle, Drive runs it on the multi handle while
 * Receive collects the reply, and Answer maps the final code. The request and the stop flag are
 * held by reference and pointer, so both must outlive the exchange. Headers and received data
 * build up in members, so an object serves a single Perform.
 */
#include "platform/services/http/CurlTransfer.h"

#include <cmath>

namespace platform {

namespace {

// How long one poll of the transfer may sleep: the bound on how late a stop is noticed.
constexpr int kPollMilliseconds = 20;
// Redirects followed before the exchange counts as failed.
constexpr long kMaxRedirects = 16;

}  // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request, const std::atomic<bool>* stop)
    : request_(request), stop_(stop), easy_(curl_easy_init()), multi_(curl_multi_init()) {}

// The easy handle leaves the multi handle before either is freed, and the header list and form go
// last because the easy handle points to them until its cleanup. Handles that were never created
// are null, which the cleanup calls accept.
CurlTransfer::~CurlTransfer() {
    if (multi_ != nullptr && easy_ != nullptr) {
        curl_multi_remove_handle(multi_, easy_);
    }
    curl_multi_cleanup(multi_);
    curl_easy_cleanup(easy_);
    curl_mime_free(mime_);
    curl_slist_free_all(headers_);
}

HttpResponse CurlTransfer::Perform() {
    if (easy_ == nullptr || multi_ == nullptr) {
        return HttpResponse::Failure(HttpResult::ConnectionError, "libcurl could not start a transfer");
    }
    SetOptions();
    SetHeaders();
    SetBody();
    CURLcode code = CURLE_OK;
    if (!Drive(code)) {
        return HttpResponse::Aborted();
    }
    return Answer(code);
}

void CurlTransfer::SetOptions() {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    // libcurl writes its detailed message into this member, which must therefore live as long as
    // the handle; Answer reads it.
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // Worker threads must not have libcurl install signal handlers.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Only the web: a crafted address or redirect must not reach files or other protocols.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Certificates and host names are always checked; there is no switch to turn that off.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate match the host name.
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Seconds become whole milliseconds, so 2.5 gives 2500. Zero, a negative value or one that
    // rounds to 0, such as 0.0004, sets 0, which libcurl takes as no time limit.
    const long timeout = std::lround(request_.timeoutSeconds * 1000.0);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, timeout > 0 ? timeout : 0L);
}

void CurlTransfer::SetHeaders() {
    for (const HttpField& header : request_.headers) {
        headers_ = curl_slist_append(headers_, (header.name + ": " + header.value).c_str());
    }
    // Only text names its type here; libcurl itself supplies the type for form fields and, with
    // the boundary, for multipart.
    if (request_.bodyKind == HttpBodyKind::Text) {
        headers_ = curl_slist_append(headers_, ("Content-Type: " + request_.contentType).c_str());
    }
    // libcurl would otherwise wait for a "100 Continue" before sending a large body.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
}

void CurlTransfer::SetBody() {
    switch (request_.bodyKind) {
        case HttpBodyKind::None:
            return;
        case HttpBodyKind::Text:
            formBody_ = request_.body;
            break;
        case HttpBodyKind::Form:
            formBody_ = FormEncoded();
            break;
        case HttpBodyKind::Multipart:
            SetMultipart();
            return;
    }
    // libcurl does not copy this buffer, so the payload sits in a member that lasts through the
    // transfer. The explicit size lets a body contain zero bytes.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, formBody_.data());
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formBody_.size()));
}

void CurlTransfer::SetMultipart() {
    mime_ = curl_mime_init(easy_);
    for (const HttpField& field : request_.fields) {
        curl_mimepart* part = curl_mime_addpart(mime_);
        curl_mime_name(part, field.name.c_str());
        // libcurl copies the bytes, and the given size keeps zero bytes inside a value.
        curl_mime_data(part, field.value.data(), field.value.size());
    }
    for (const HttpFilePart& file : request_.files) {
        curl_mimepart* part = curl_mime_addpart(mime_);
        curl_mime_name(part, file.name.c_str());
        curl_mime_filename(part, file.fileName.c_str());
        curl_mime_type(part, file.contentType.c_str());
        curl_mime_data(part, file.data.data(), file.data.size());
    }
    curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_);
}

std::string CurlTransfer::FormEncoded() const {
    std::string encoded;
    for (const HttpField& field : request_.fields) {
        char* name = curl_easy_escape(easy_, field.name.data(), static_cast<int>(field.name.size()));
        char* value = curl_easy_escape(easy_, field.value.data(), static_cast<int>(field.value.size()));
        // Fields a = "x y" and b = "1&2" become "a=x%20y&b=1%262". The text is empty only before
        // the first field, since each one adds at least "=", so the separator is never missed.
        encoded += (encoded.empty() ? "" : "&") + std::string(name) + "=" + value;
        curl_free(name);
        curl_free(value);
    }
    return encoded;
}

bool CurlTransfer::Drive(CURLcode& code) {
    curl_multi_add_handle(multi_, easy_);
    int running = 1;
    while (running > 0) {
        // Checked before each step, so a flag that is already set ends the exchange before
        // anything is sent.
        if (stop_ != nullptr && stop_->load()) {
            return false;
        }
        if (curl_multi_perform(multi_, &running) != CURLM_OK) {
            // A failure of the multi handle has no transfer code, so this one stands for it and
            // Answer reports a connection error.
            code = CURLE_FAILED_INIT;
            return true;
        }
        if (running > 0) {
            // Returns early when a socket is ready; the limit matters only while the connection is
            // idle.
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
    }
    int left = 0;
    // The multi interface reports a transfer's own result as a message, not through the return
    // value of curl_multi_perform.
    const CURLMsg* message = curl_multi_info_read(multi_, &left);
    code = message != nullptr && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
    return true;
}

HttpResponse CurlTransfer::Answer(CURLcode code) {
    if (code != CURLE_OK) {
        const HttpResult result =
            code == CURLE_OPERATION_TIMEDOUT ? HttpResult::TimedOut : HttpResult::ConnectionError;
        // The buffer stays empty when libcurl has no details, and then the code's general text is
        // used.
        return HttpResponse::Failure(result, errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response;
    response.status = static_cast<int>(status);
    response.body = std::move(received_);
    // Any completed exchange below 400 is a success. A 404 becomes ProtocolError with the error
    // "HTTP 404" and still carries the body the server sent.
    response.result = status < 400 ? HttpResult::Success : HttpResult::ProtocolError;
    if (status >= 400) {
        response.error = "HTTP " + std::to_string(status);
    }
    return response;
}

// libcurl may call this many times per reply, with data that is not null-terminated, so each piece
// is appended by length. Returning a different count would make libcurl abort the transfer.
size_t CurlTransfer::Receive(char* data, size_t size, size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->received_.append(data, size * count);
    return size * count;
}

}  // namespace platform
