#pragma once

#include <string>

namespace platform {

// A file sent as one part of a multipart form: the bytes travel as they are, binary included.
struct HttpFilePart {
    // The form field the part answers to ("file").
    std::string name;
    // The file name the receiver sees ("screenshot.png").
    std::string fileName;
    // The part's content type ("image/png").
    std::string contentType;
    // The file's bytes.
    std::string data;
};

}  // namespace platform
