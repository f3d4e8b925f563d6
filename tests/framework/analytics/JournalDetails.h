#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/storage/Journal.h"

namespace testing_support {

// The details of every journalled call `call` of `service`, in order.
inline std::vector<nlohmann::json> JournalDetails(const std::string& service, const std::string& call) {
    std::vector<nlohmann::json> found;
    for (const auto& entry : platform::Journal::EntriesFor(service)) {
        if (entry["call"] == call) {
            found.push_back(entry["details"]);
        }
    }
    return found;
}

}  // namespace testing_support
