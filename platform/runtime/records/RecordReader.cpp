/*
 * Notes a problem as the member's path plus the reason; without a list, nothing happens.
 */
#include "platform/runtime/records/RecordReader.h"

namespace platform {

void RecordReader::Note(const std::string& path, std::string_view what) const {
    if (problems_ != nullptr) {
        problems_->push_back(path + ": " + std::string(what) + "; kept its value");
    }
}

}  // namespace platform
