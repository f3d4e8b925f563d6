/*
 * Reads a list of icon set folders from a config file next to the assets folder and copies those
 * folders into an Xcode asset folder. The three public queries all go through LoadAssetNames,
 * which keeps its last successful result in one shared slot. A failed load stores nothing, so the
 * next call tries again.
 */
#include "framework/util/icons/AppleMultipleIconsHelper.h"

#include <filesystem>
#include <string_view>

#include "framework/util/CollectionExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace Orrivane::Util::AppleIconGeneratorV2 {

namespace {

std::string WithoutIconSetSuffix(std::string line) {
    constexpr std::string_view kSuffix = ".appiconset";
    // The search resumes at the same index because erasing moves the following text there. Matches
    // inside the line go too, not just one at its end: "A.appiconsetB" becomes "AB".
    for (std::size_t at = line.find(kSuffix); at != std::string::npos; at = line.find(kSuffix, at)) {
        line.erase(at, kSuffix.size());
    }
    return line;
}

// The lines of a text split at line feeds, each without a closing carriage return.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        // The piece after the last line feed is added before the exit test, so "a\n" gives "a" and
        // an empty line, and empty text gives one empty line.
        lines.push_back(std::move(line));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 1;
    }
}

}  // namespace

std::string AppleMultipleIconsHelper::RootFolder() {
    return platform::Paths::assetsPath().string() + "/../AppleIcons";
}

std::string AppleMultipleIconsHelper::SettingsFilePath() {
    return RootFolder() + "/IconSettings.json";
}

std::string AppleMultipleIconsHelper::ConfigFilePath() {
    return RootFolder() + "/IconConfig.txt";
}

bool AppleMultipleIconsHelper::UseMultipleIcons() {
    const Loaded* loaded = LoadAssetNames();
    // Listed names are not enough: at least one must have been an existing folder when the config
    // was loaded.
    return loaded != nullptr && !loaded->_assetFolderPathes.empty();
}

std::string AppleMultipleIconsHelper::AssetNames() {
    const Loaded* loaded = LoadAssetNames();
    return loaded != nullptr ? loaded->_allAssetNames : std::string();
}

void AppleMultipleIconsHelper::CopyAssetsToXCode(const std::string& xCodeAssetFolderPath) {
    const Loaded* loaded = LoadAssetNames();
    if (loaded == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < loaded->_assetFolderPathes.size(); ++i) {
        // The two lists are filled in pairs, so one index gives a folder's source path and its
        // target name.
        _CopyAllFiles(loaded->_assetFolderPathes[i],
                      (std::filesystem::path(xCodeAssetFolderPath) / loaded->_assetFolderNames[i]).string());
    }
}

std::optional<AppleMultipleIconsHelper::Loaded>& AppleMultipleIconsHelper::State() {
    static std::optional<Loaded> state;
    return state;
}

const AppleMultipleIconsHelper::Loaded* AppleMultipleIconsHelper::LoadAssetNames() {
    const std::string root = RootFolder();
    std::optional<Loaded>& state = State();
    // Only the root path is compared, so config edits made after a successful load are not picked
    // up while the root stays the same.
    if (state && state->root == root) {
        return &*state;
    }
    // A missing folder or config simply means there are no extra icons, so nothing is logged; a
    // config that exists but cannot be read is an error.
    if (!std::filesystem::is_directory(root) || !platform::Files::Exists(ConfigFilePath())) {
        return nullptr;
    }
    const std::optional<std::string> text = platform::Files::ReadAllText(ConfigFilePath());
    if (!text) {
        platform::Log::Error("[AppleMultipleIconsHelper.LoadAssetNames] 예외 발생. could not read " +
                             ConfigFilePath());
        return nullptr;
    }
    Loaded loaded{root, {}, {}, {}};
    for (const std::string& line : Lines(*text)) {
        if (line.empty()) {
            continue;
        }
        // The name is added before the folder check, so a line without a folder still appears in
        // the text. "Red.appiconset" and "Blue.appiconset" give "Red Blue", and " AppIcon" follows
        // if either folder exists.
        loaded._allAssetNames += (loaded._allAssetNames.empty() ? "" : " ") + WithoutIconSetSuffix(line);
        const std::string folder = root + "/" + line;
        if (!CollectionExtensions::IsNullOrEmpty(folder) && std::filesystem::is_directory(folder)) {
            loaded._assetFolderPathes.push_back(folder);
            loaded._assetFolderNames.push_back(line);
        }
    }
    if (!loaded._assetFolderPathes.empty()) {
        loaded._allAssetNames += " AppIcon";
    }
    // The slot is replaced only once the result is complete; pointers handed out earlier then see
    // the new content.
    state = std::move(loaded);
    return &*state;
}

void AppleMultipleIconsHelper::_CopyAllFiles(const std::string& sourceFolder,
                                             const std::string& targetFolder) {
    if (!std::filesystem::is_directory(sourceFolder)) {
        return;
    }
    platform::Files::CreateDirectories(targetFolder);
    for (const std::filesystem::path& file : platform::Files::ListFiles(sourceFolder)) {
        // A failed copy is logged and the loop goes on, so the target may end up with only some of
        // the files.
        if (!platform::Files::Copy(file, std::filesystem::path(targetFolder) / file.filename())) {
            platform::Log::Error("[AppleMultipleIconsHelper._CopyAllFiles] could not copy " + file.string());
        }
    }
}

}  // namespace Orrivane::Util::AppleIconGeneratorV2
