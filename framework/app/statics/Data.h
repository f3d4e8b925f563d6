#pragma once

#include <string>

namespace Orrivane::Statics {

// Base of every static-table row: reachable by its id when that is positive, by its key when that is not
// empty. A row type lists its fields, the base ones first, in a `Describe` that the row filler reads.
struct Data {
    // The row's numeric id.
    int id = 0;
    // The row's key.
    std::string key;

    virtual ~Data() = default;
    // Called once after the row has been filled; row types that derive values from their fields do it here.
    virtual void ParseJson() {}

    // The base fields.
    template <typename Fields>
    void Describe(Fields& fields) {
        fields.Field("id", id);
        fields.Field("key", key);
    }
};

}  // namespace Orrivane::Statics
