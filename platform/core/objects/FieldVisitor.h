#pragma once

#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/objects/FieldCopy.h"
#include "platform/core/objects/ReferenceTable.h"

namespace platform {

class Object;

template <typename T, typename Enable = void>
struct FieldIO;

// Walks the serialized fields of a component, a settings asset or a nested record: reading them from a
// file's "fields" object, writing them into one, or copying them from one object to another (Instantiate)
// without a file between. A type lists its fields once, in `Serialize`, and the same list serves loading,
// writing and copying.
//
// This is the scene form (scenes, templates, settings assets, Instantiate): it knows the objects of the
// file, so a field may reference another object or component by id, a template by path, or carry an
// event's listeners, and a bad field is logged with its owner. The save files use the other form, a
// record's `Describe` (see JsonRecord): plain values only, in the exact text the save files hold.
class FieldVisitor {
public:
    // The objects of a copied tree, each to its copy (a transform to its object's copy, as a file names
    // it; nullptr for a component that was not copied). Objects outside the tree are not in it. Its
    // entries live where the copier says, so that a whole tree's go in one buffer.
    using CopyMap = std::pmr::unordered_map<const Object*, Object*>;

private:
    // The fields read from, where they stand in the file (nothing is copied); null otherwise.
    const nlohmann::json* read_ = nullptr;
    // The fields written into; null otherwise.
    nlohmann::json* written_ = nullptr;
    // The fields being copied, gathered from the original or handed to the copy; null otherwise.
    FieldCopy* copy_ = nullptr;
    // How the file names its objects; null when copying.
    const ReferenceTable* references_ = nullptr;
    // Where references of a copy point; null unless copying.
    const CopyMap* copies_ = nullptr;
    // Who owns the fields being copied; their text is made only when asked for.
    const FieldOwner* copyOwner_ = nullptr;
    mutable std::string owner_;

public:
    // A visitor that reads `fields` into the object.
    static FieldVisitor Reading(const nlohmann::json& fields, const ReferenceTable& references,
                                std::string owner);
    // A visitor that writes the object's fields into `fields`.
    static FieldVisitor Writing(nlohmann::json& fields, const ReferenceTable& references, std::string owner);

    // Copies the fields of `from` into `to` through their `Serialize`: the original's runs as when writing,
    // and the values it hands over go in the same order to the copy's, which runs as when reading. Each
    // value is copied as a file would carry it (see FieldIO::Copy), references through `copies`. The
    // gathered values live in `arena` until this returns.
    template <typename T>
    static void Copy(T& from, T& to, const CopyMap& copies, std::pmr::memory_resource& arena,
                     const FieldOwner& owner) {
        FieldCopy fields(arena);
        FieldVisitor visitor(fields, copies, owner);
        from.Serialize(visitor);
        fields.StartHanding();
        to.Serialize(visitor);
        fields.Finish(owner);
    }

    // True when the fields are being read into the object (or handed to a copy).
    bool reading() const { return read_ != nullptr || (copy_ != nullptr && copy_->handing()); }
    // Reads, writes or copies one field. A missing field keeps the value the object had; one of the wrong
    // kind is logged with its owner and also keeps it.
    template <typename T>
    void Field(const char* name, T& value) {
        if (copy_ != nullptr) {
            CopyField(name, value);
            return;
        }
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
    // How the file being read or written names its objects, for reference fields (not when copying).
    const ReferenceTable& references() const { return *references_; }
    // Who owns the fields, for error messages ("Stage1: Building on TicketOffice").
    const std::string& owner() const {
        if (copyOwner_ != nullptr && owner_.empty()) {
            owner_ = copyOwner_->Text();
        }
        return owner_;
    }

    // What a reference of the original names in the copy: the copy of an object inside the copied tree
    // (nullptr for one not copied), the object itself outside it.
    Object* CopyOf(Object* original) const {
        const auto found = copies_->find(original);
        return found != copies_->end() ? found->second : original;
    }
    // Copies a nested record field by field, while copying.
    template <typename T>
    void CopyRecord(const T& from, T& to) const {
        // One non-const `Serialize` serves both directions; gathering only reads the fields.
        Copy(const_cast<T&>(from), to, *copies_, copy_->arena(), *copyOwner_);
    }

private:
    FieldVisitor(const nlohmann::json* read, nlohmann::json* written, const ReferenceTable& references,
                 std::string owner);
    FieldVisitor(FieldCopy& copy, const CopyMap& copies, const FieldOwner& owner)
        : copy_(&copy), copies_(&copies), copyOwner_(&owner) {}

    template <typename T>
    void CopyField(const char* name, T& value) {
        if (!copy_->handing()) {
            copy_->Gather(name, value);
        } else if (const T* from = copy_->Next<T>(name, *copyOwner_)) {
            FieldIO<T>::Copy(*from, value, *this);
        }
    }
    void ReportBadField(const char* name, const char* what) const;
};

}  // namespace platform
