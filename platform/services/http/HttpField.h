#pragma once

#include <string>

namespace platform {

// One name and value: a request header ("Authorization", "Bearer ...") or a form field.
struct HttpField {
    // The header or field name.
    std::string name;
    // Its value, sent as given (form fields are encoded on the way out).
    std::string value;
};

}  // namespace platform
