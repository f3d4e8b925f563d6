#pragma once

#include <string>
#include <vector>

#include "platform/services/http/HttpBodyKind.h"
#include "platform/services/http/HttpField.h"
#include "platform/services/http/HttpFilePart.h"

namespace platform {

// Everything one HTTP exchange sends. The factories below make the kinds the system uses; headers and
// the time-out may be changed afterwards.
struct HttpRequest {
    // "GET", "POST" or "PUT".
    std::string method = "GET";
    // The full address, http:// or https://.
    std::string url;
    // Extra request headers, in order.
    std::vector<HttpField> headers;
    // How the payload travels.
    HttpBodyKind bodyKind = HttpBodyKind::None;
    // The payload of a Text body.
    std::string body;
    // The content type of a Text body.
    std::string contentType;
    // The fields of a Form or Multipart body, in order.
    std::vector<HttpField> fields;
    // The file parts of a Multipart body, after the fields.
    std::vector<HttpFilePart> files;
    // Seconds the whole exchange may take, connection included; 0 waits for ever.
    double timeoutSeconds = 30.0;

    // A GET of `url`.
    static HttpRequest Get(std::string url);
    // A POST of a JSON text.
    static HttpRequest PostJson(std::string url, std::string json,
                                std::string contentType = "application/json; charset=utf-8");
    // A POST of form fields, URL-encoded.
    static HttpRequest PostForm(std::string url, std::vector<HttpField> fields);
    // A POST of form fields and files as multipart/form-data.
    static HttpRequest PostMultipart(std::string url, std::vector<HttpField> fields,
                                     std::vector<HttpFilePart> files);
    // A PUT of a text body.
    static HttpRequest PutText(std::string url, std::string text,
                               std::string contentType = "text/plain; charset=utf-8");
};

}  // namespace platform
