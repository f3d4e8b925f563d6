#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"

namespace testing_support {

// The entries of `service` as the journal file in the persistent-data folder holds them, in order.
inline std::vector<nlohmann::json> JournalFileEntries(const std::string& service) {
    std::vector<nlohmann::json> entries;
    const auto text = platform::Files::ReadAllText(platform::Journal::filePath()).value_or("");
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        nlohmann::json line = nlohmann::json::parse(text.substr(start, end - start));
        if (line["service"] == service) {
            entries.push_back(std::move(line));
        }
        start = end + 1;
    }
    return entries;
}

}  // namespace testing_support
