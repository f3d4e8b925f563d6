#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// The one journal of what the simulated services and the application were asked to do, so that a person or a
// test can see every analytics event, ad and purchase. Each entry is appended as one JSON line to
// "journal.jsonl" in the persistent-data folder and kept in memory:
//   {"frame":<frame>,"time":<unscaled seconds>,"service":"...","call":"...","details":{...}}
class Journal {
public:
    // Records one call of `service`; any thread may record. Null details are recorded as {}.
    static void Record(std::string_view service, std::string_view call, nlohmann::json details = {});
    // Every entry recorded since start or the last Clear, oldest first. Main thread, while no other thread
    // records.
    static const std::vector<nlohmann::json>& Entries();
    // The entries of one service, oldest first.
    static std::vector<nlohmann::json> EntriesFor(std::string_view service);
    // Forgets the entries in memory; the file keeps its lines.
    static void Clear();

    // The journal file in the current persistent-data folder.
    static std::filesystem::path filePath();
};

}  // namespace platform
