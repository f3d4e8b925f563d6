#pragma once

#include <string>

namespace platform {

// Who owns the fields being copied, as the log names it ("copy of Gate: Tests.Recorder on Door"). The
// text is put together only when a message needs it, so that a copy that logs nothing builds none.
class FieldOwner {
    const void* subject_;
    std::string (*describe_)(const void* subject);

public:
    // A fixed name.
    FieldOwner(const char* name)
        : subject_(name),
          describe_([](const void* text) { return std::string(static_cast<const char*>(text)); }) {}
    // The name `describe` gives `subject` when asked; `subject` outlives the copy.
    FieldOwner(const void* subject, std::string (*describe)(const void* subject))
        : subject_(subject), describe_(describe) {}

    std::string Text() const { return describe_(subject_); }
};

}  // namespace platform
