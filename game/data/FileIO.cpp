/*
 * Forwards existence checks and whole-file reads to the platform layer, passing its results on
 * unchanged.
 */
#include "game/data/FileIO.h"

#include "platform/core/Files.h"

bool FileIO::IsExistsFile(const std::filesystem::path& file) {
    return platform::Files::Exists(file);
}

std::optional<std::string> FileIO::LoadFileText(const std::filesystem::path& file) {
    return platform::Files::ReadAllText(file);
}
