#include "platform/core/objects/FieldVisitor.h"

#include "platform/core/log/Log.h"

namespace platform {

FieldVisitor::FieldVisitor(nlohmann::json& fields, const ReferenceTable& references, bool reading,
                           std::string owner)
    : fields_(fields), references_(references), reading_(reading), owner_(std::move(owner)) {}

void FieldVisitor::ReportBadField(const char* name, const char* what) const {
    Log::Warning(owner_ + ": field \"" + name + "\" has the wrong kind of value and keeps its default (" +
                 what + ")");
}

}  // namespace platform
