#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orrivane::PackageManager {

// Wraps a JSON array in an object, so that the record reader, which reads objects only, can read it.
template <typename T>
struct JsonArrayTemp {
    // The array's items.
    std::vector<T> json_array;

    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("json_array", json_array);
    }

    // `json` (an array text) as the one member of a wrapper object.
    static std::string FixJson(std::string_view json) { return "{\"json_array\":" + std::string(json) + "}"; }
};

}  // namespace Orrivane::PackageManager
