/*
 * Checks how a text list of icon sets becomes a string of asset names and a copy into an Xcode
 * catalogue. Each test writes its own list and set folders under the test folder, then calls the
 * static helper. A listed set is named whether or not its folder exists, but only found folders
 * are copied or make the helper report multiple icons. The list is read on demand and kept once it
 * has been read.
 */
#include "framework/util/icons/AppleMultipleIconsHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/storage/Files.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util::AppleIconGeneratorV2 {
namespace {

namespace fs = std::filesystem;

// The icon sets live beside the assets folder: <test folder>/AppleIcons.
class AppleMultipleIconsHelperTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The icon folder itself is not made here, so a test can begin with no list at all.
        ASSERT_TRUE(platform::Files::CreateDirectories(folder() / "assets"));
    }
    fs::path Icons() const { return folder() / "AppleIcons"; }
    void Write(const fs::path& relative, const std::string& text) {
        // ASSERT_TRUE leaves only this helper on failure; the calling test carries on.
        ASSERT_TRUE(platform::Files::WriteAllText(Icons() / relative, text));
    }
};

TEST_F(AppleMultipleIconsHelperTest, NamesEveryListedSetAndCopiesOnlyTheFoundOnes) {
    // Two sets are listed (the first line ending in a carriage return); only the first has its folder.
    Write("IconConfig.txt", "Summer.appiconset\r\n\nWinter.appiconset\n");
    Write("Summer.appiconset/Contents.json", "{}");
    Write("Summer.appiconset/icon-60@3x.png", "png");
    Write("Summer.appiconset/Nested/skipped.png", "png");
    EXPECT_TRUE(AppleMultipleIconsHelper::UseMultipleIcons());
    // The carriage return, the blank line and the ".appiconset" ending are all dropped. AppIcon is
    // added last because one set was found.
    EXPECT_EQ(AppleMultipleIconsHelper::AssetNames(), "Summer Winter AppIcon");

    const fs::path xcode = folder() / "Xcode" / "Images.xcassets";
    // An older file is already in place, to show that copying overwrites it.
    ASSERT_TRUE(platform::Files::WriteAllText(xcode / "Summer.appiconset" / "Contents.json", "old"));
    AppleMultipleIconsHelper::CopyAssetsToXCode(xcode.string());
    EXPECT_EQ(platform::Files::ReadAllText(xcode / "Summer.appiconset" / "Contents.json"), "{}");
    EXPECT_TRUE(platform::Files::Exists(xcode / "Summer.appiconset" / "icon-60@3x.png"));
    // Only files directly inside a set are copied, not its subfolders.
    EXPECT_FALSE(platform::Files::Exists(xcode / "Summer.appiconset" / "Nested"));
    EXPECT_FALSE(platform::Files::Exists(xcode / "Winter.appiconset"));
}

TEST_F(AppleMultipleIconsHelperTest, WithoutFoundSetsNoAppIconIsNamed) {
    Write("IconConfig.txt", "Autumn.appiconset");
    EXPECT_FALSE(AppleMultipleIconsHelper::UseMultipleIcons());
    // Autumn has no folder, so its name stands without AppIcon.
    EXPECT_EQ(AppleMultipleIconsHelper::AssetNames(), "Autumn");
}

TEST_F(AppleMultipleIconsHelperTest, AMissingListIsReadOnceItAppears) {
    // A failed read is not kept as an empty list; otherwise Spring, written below, would go
    // unseen.
    EXPECT_FALSE(AppleMultipleIconsHelper::UseMultipleIcons());
    EXPECT_EQ(AppleMultipleIconsHelper::AssetNames(), "");
    AppleMultipleIconsHelper::CopyAssetsToXCode((folder() / "Xcode").string());
    // With nothing to copy, the destination folder is not created either.
    EXPECT_FALSE(platform::Files::Exists(folder() / "Xcode"));
    Write("IconConfig.txt", "Spring");
    Write("Spring/a.png", "png");
    EXPECT_TRUE(AppleMultipleIconsHelper::UseMultipleIcons());
    // Once read, the list is kept: a later change of the file is not seen.
    Write("IconConfig.txt", "Other");
    EXPECT_EQ(AppleMultipleIconsHelper::AssetNames(), "Spring AppIcon");
    EXPECT_EQ(AppleMultipleIconsHelper::ConfigFilePath(),
              AppleMultipleIconsHelper::RootFolder() + "/IconConfig.txt");
    EXPECT_EQ(AppleMultipleIconsHelper::SettingsFilePath(),
              AppleMultipleIconsHelper::RootFolder() + "/IconSettings.json");
}

}  // namespace
}  // namespace Orrivane::Util::AppleIconGeneratorV2
