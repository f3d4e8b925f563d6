#pragma once

#include <nlohmann/json.hpp>

namespace platform {

class Object;

// How references between objects travel in a file: the reader turns a reference text into an object, the
// writer an object into a reference text. Forms: {"ref": id} (an object or component of the same file),
// {"asset": "resource/path"} (a template), {"instance": n} (a live object outside the copied tree).
class ReferenceTable {
public:
    virtual ~ReferenceTable() = default;
    // The object a reference names, or nullptr (unknown ids and null resolve to nothing).
    virtual Object* Resolve(const nlohmann::json& reference) const = 0;
    // The reference text for an object.
    virtual nlohmann::json Describe(const Object& target) const = 0;
};

}  // namespace platform
