/*
 * Forwards existence checks and whole-file reads to the platform file layer, keeping no state.
 */
#include "game/data/saves/FileIO.h"

#include "platform/core/storage/Files.h"

bool FileIO::IsExistsFile(const std::filesystem::path& file) {
    return platform::Files::Exists(file);
}

std::optional<std::string> FileIO::LoadFileText(const std::filesystem::path& file) {
    return platform::Files::ReadAllText(file);
}
