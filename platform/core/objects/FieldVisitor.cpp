/*
 * Builds the two kinds of visitor that work on JSON and words the warning for a field that fails
 * to read. Whichever of the two JSON pointers is set decides the direction Field takes.
 */
#include "platform/core/objects/FieldVisitor.h"

#include "platform/core/log/Log.h"

namespace platform {

FieldVisitor::FieldVisitor(const nlohmann::json* read, nlohmann::json* written,
                           const ReferenceTable& references, std::string owner)
    : read_(read), written_(written), references_(&references), owner_(std::move(owner)) {}

FieldVisitor FieldVisitor::Reading(const nlohmann::json& fields, const ReferenceTable& references,
                                   std::string owner) {
    // The visitor keeps the address of `fields` and of the table, so both must outlive it.
    return FieldVisitor(&fields, nullptr, references, std::move(owner));
}

FieldVisitor FieldVisitor::Writing(nlohmann::json& fields, const ReferenceTable& references,
                                   std::string owner) {
    return FieldVisitor(nullptr, &fields, references, std::move(owner));
}

// Field calls this after catching a JSON exception, so one bad value does not stop the fields
// after it.
void FieldVisitor::ReportBadField(const char* name, const char* what) const {
    Log::Warning(owner_ + ": field \"" + name + "\" has the wrong kind of value and keeps its default (" +
                 what + ")");
}

}  // namespace platform
