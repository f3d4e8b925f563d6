#pragma once

#include <curl/curl.h>

#include <atomic>
#include <string>

#include "platform/services/http/HttpRequest.h"
#include "platform/services/http/HttpResponse.h"

namespace platform {

// One exchange on libcurl: owns the handles and buffers of a request for as long as it runs. It drives
// the transfer itself, polling in short slices, so that a stop flag ends it within a slice instead of
// waiting for libcurl's once-a-second progress call.
class CurlTransfer {
private:
    const HttpRequest& request_;
    const std::atomic<bool>* stop_;
    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_mime* mime_ = nullptr;
    std::string formBody_;
    std::string received_;
    char errorText_[CURL_ERROR_SIZE] = {};

public:
    // Prepares `request`; `stop`, when given, is watched while the transfer runs.
    CurlTransfer(const HttpRequest& request, const std::atomic<bool>* stop);
    // Frees the handles and buffers.
    ~CurlTransfer();
    // Owns libcurl handles: neither copied nor assigned.
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Runs the exchange to its end and answers what came back.
    HttpResponse Perform();

private:
    void SetOptions();
    void SetHeaders();
    void SetBody();
    void SetMultipart();
    std::string FormEncoded() const;
    // Runs the transfer; answers its libcurl code, or nothing when the stop flag ended it.
    bool Drive(CURLcode& code);
    HttpResponse Answer(CURLcode code);
    static size_t Receive(char* data, size_t size, size_t count, void* self);
};

}  // namespace platform
