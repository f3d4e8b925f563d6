#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/objects/ReferenceTable.h"

namespace platform {

template <typename T, typename Enable = void>
struct FieldIO;

// Walks the serialized fields of a component, a settings asset or a nested record, either reading them
// from a file's "fields" object or writing them into one. A type lists its fields once, in `Serialize`,
// and the same list serves loading and copying.
//
// This is the scene form (scenes, templates, settings assets, Instantiate): it knows the objects of the
// file, so a field may reference another object or component by id, a template by path, or carry an
// event's listeners, and a bad field is logged with its owner. The save files use the other form, a
// record's `Describe` (see JsonRecord): plain values only, in the exact text the save files hold.
class FieldVisitor {
    // The fields read from, where they stand in the file (nothing is copied); null when writing.
    const nlohmann::json* read_;
    // The fields written into; null when reading.
    nlohmann::json* written_;
    const ReferenceTable& references_;
    std::string owner_;

public:
    // A visitor that reads `fields` into the object.
    static FieldVisitor Reading(const nlohmann::json& fields, const ReferenceTable& references,
                                std::string owner);
    // A visitor that writes the object's fields into `fields`.
    static FieldVisitor Writing(nlohmann::json& fields, const ReferenceTable& references, std::string owner);

    // True when the fields are being read into the object.
    bool reading() const { return read_ != nullptr; }
    // Reads or writes one field. A missing field keeps the value the object had; one of the wrong kind is
    // logged with its owner and also keeps it.
    template <typename T>
    void Field(const char* name, T& value) {
        if (written_ != nullptr) {
            (*written_)[name] = FieldIO<T>::Write(value, *this);
            return;
        }
        const auto found = read_->find(name);
        if (found == read_->end() || (found->is_null() && !FieldIO<T>::kNullable)) {
            return;
        }
        try {
            FieldIO<T>::Read(*found, value, *this);
        } catch (const nlohmann::json::exception& error) {
            ReportBadField(name, error.what());
        }
    }
    // How the file being read or written names its objects, for reference fields.
    const ReferenceTable& references() const { return references_; }
    // Who owns the fields, for error messages ("Stage1: Building on TicketOffice").
    const std::string& owner() const { return owner_; }

private:
    FieldVisitor(const nlohmann::json* read, nlohmann::json* written, const ReferenceTable& references,
                 std::string owner);
    void ReportBadField(const char* name, const char* what) const;
};

}  // namespace platform
