#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Orrivane::Util::AppleIconGeneratorV2 {

// The alternate app-icon sets kept beside the project (AppleIcons/, listed one folder name a line in
// IconConfig.txt), for the build step that copies them into the generated iOS project.
class AppleMultipleIconsHelper {
public:
    // The folder of the icon sets: the assets folder's sibling AppleIcons.
    static std::string RootFolder();
    // The settings file of the sets (read by the build step, not here).
    static std::string SettingsFilePath();
    // The list of sets.
    static std::string ConfigFilePath();
    // Whether at least one listed set has its folder.
    static bool UseMultipleIcons();
    // The names of every listed set (".appiconset" removed), space-separated, and " AppIcon" after them
    // when a set was found.
    static std::string AssetNames();
    // Copies the files of each found set into `xCodeAssetFolderPath`/<its folder name>, replacing files.
    static void CopyAssetsToXCode(const std::string& xCodeAssetFolderPath);

private:
    // What the list of one root folder held.
    struct Loaded {
        std::string root;
        std::vector<std::string> _assetFolderPathes;
        std::vector<std::string> _assetFolderNames;
        std::string _allAssetNames;
    };

    // Reads the list once per root folder; nothing, to be tried again, while the folder or list is missing.
    static const Loaded* LoadAssetNames();
    static std::optional<Loaded>& State();
    static void _CopyAllFiles(const std::string& sourceFolder, const std::string& targetFolder);
};

}  // namespace Orrivane::Util::AppleIconGeneratorV2
