#pragma once

#include <string>
#include <string_view>

namespace Orrivane::Statics {

// Turns the text of one named static table into rows of the store.
class IParser {
public:
    virtual ~IParser() = default;
    // Parses the table `key` from its text `jsonString`.
    virtual void ParseStatic(const std::string& key, std::string_view jsonString) = 0;
};

}  // namespace Orrivane::Statics
