#pragma once

namespace platform {

// How a request carries its payload.
enum class HttpBodyKind {
    None,       // no body (GET)
    Text,       // `body` as it is, with `contentType` (JSON, plain text)
    Form,       // `fields` encoded as application/x-www-form-urlencoded
    Multipart,  // `fields` and `files` as multipart/form-data
};

}  // namespace platform
