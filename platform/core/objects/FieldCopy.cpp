/*
 * Ends a field-by-field copy: it destroys the gathered values and logs where the copy's field list
 * departs from the original's, at most once per copy.
 */
#include "platform/core/objects/FieldCopy.h"

#include <string>

#include "platform/core/log/Log.h"

namespace platform {

FieldCopy::~FieldCopy() {
    // Only destructors run here; the memory stays with the arena.
    for (const Gathered& gathered : fields_) {
        if (gathered.destroy != nullptr) {
            gathered.destroy(gathered.value);
        }
    }
}

void FieldCopy::Finish(const FieldOwner& owner) {
    // After Break the mismatch is already logged. Otherwise, with three fields gathered and two
    // taken, next_ is 2 and the third is named.
    if (!broken_ && next_ < fields_.size()) {
        Log::Error(owner.Text() + ": the copy lists fewer fields than the original, from \"" +
                   fields_[next_].name + "\" on; they keep their values");
    }
}

void FieldCopy::Break(const char* name, const FieldOwner& owner) {
    broken_ = true;
    const std::string found =
        next_ < fields_.size() ? "\"" + std::string(fields_[next_].name) + "\"" : "no more fields";
    Log::Error(owner.Text() + ": the copy's field \"" + name + "\" is not the original's next one (" + found +
               ", or of another type); it and the fields after it keep their values");
}

}  // namespace platform
