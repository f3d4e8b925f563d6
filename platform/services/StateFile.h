#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// The small JSON files in which the simulated services keep what a real device keeps across starts
// (unfinished purchases, scheduled notifications).
class StateFile {
public:
    // Hands the file's document to `read`; a missing file reads nothing, and a damaged one (it does not
    // parse, or `read` finds a member missing or of the wrong type) is logged as `what` and answers false, so
    // that the caller starts empty.
    static bool Read(const std::filesystem::path& file, const std::string& what,
                     const std::function<void(const nlohmann::json&)>& read);
    // Writes the document atomically, indented for a person to read; a file that holds that text already is
    // not written again.
    static void Write(const std::filesystem::path& file, const nlohmann::json& document);
};

}  // namespace platform
