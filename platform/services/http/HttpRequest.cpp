/*
 * Builds requests by setting only what differs from the field defaults, so one fresh from a
 * factory has no extra headers and the 30-second time-out. Arguments are taken by value and moved
 * in, so a caller that passes temporaries pays for no copy of the text or bytes. The POST and PUT
 * of a text share one helper.
 */
#include "platform/services/http/HttpRequest.h"

#include <utility>

namespace platform {

namespace {

// A request of `method` with a text payload.
HttpRequest WithText(std::string method, std::string url, std::string text, std::string contentType) {
    HttpRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.bodyKind = HttpBodyKind::Text;
    request.body = std::move(text);
    request.contentType = std::move(contentType);
    return request;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    // The defaults already say GET with no body, so the address is enough.
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json, std::string contentType) {
    return WithText("POST", std::move(url), std::move(json), std::move(contentType));
}

HttpRequest HttpRequest::PostForm(std::string url, std::vector<HttpField> fields) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.bodyKind = HttpBodyKind::Form;
    request.fields = std::move(fields);
    return request;
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<HttpField> fields,
                                       std::vector<HttpFilePart> files) {
    HttpRequest request = PostForm(std::move(url), std::move(fields));
    // Must follow PostForm, which has set the kind to Form.
    request.bodyKind = HttpBodyKind::Multipart;
    request.files = std::move(files);
    return request;
}

HttpRequest HttpRequest::PutText(std::string url, std::string text, std::string contentType) {
    return WithText("PUT", std::move(url), std::move(text), std::move(contentType));
}

}  // namespace platform
