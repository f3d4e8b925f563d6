#pragma once

#include <string>

namespace platform {
class FieldVisitor;
}

namespace Orrivane::UIv2 {

// One naming rule of the view generator: a part-name key with the class and namespace its field gets.
struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;

    // Lists the fields in the asset's order.
    void Serialize(platform::FieldVisitor& visitor);
};

}  // namespace Orrivane::UIv2
