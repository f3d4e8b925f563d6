#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Two plain file helpers for the save readers.
class FileIO {
public:
    // Whether the file exists.
    static bool IsExistsFile(const std::filesystem::path& file);
    // The whole text of the file; nullopt when it is missing or cannot be read (logged).
    static std::optional<std::string> LoadFileText(const std::filesystem::path& file);
};
