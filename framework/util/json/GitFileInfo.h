#pragma once

#include <string>

namespace Orrivane::PackageManager {

// A file of a version-control listing.
struct GitFileInfo {
    // The file's name.
    std::string name;
    // The content hash of the file in the listing.
    std::string sha;

    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("name", name);
        fields.Field("sha", sha);
    }
};

}  // namespace Orrivane::PackageManager
