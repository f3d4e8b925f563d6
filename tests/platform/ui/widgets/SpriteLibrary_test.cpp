/*
 * Checks how sprites are found by path in the JSON manifests of resource folders. A path is the
 * folder under Resources plus the entry's name, so "Icons/Coin" is the Coin entry of
 * Resources/Icons/sprites.json. Manifests are read once and kept, so files are written before the
 * first lookup in their folder, or the assets path is set again to have them reread. The tests
 * cover entry values and defaults, folder listing, faulty entries and that rereading.
 */
#include "platform/ui/widgets/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "platform/core/storage/Paths.h"

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::SpriteLibrary;
using platform::Vector2;

class SpriteLibraryTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        WriteAsset("Resources/Icons/sprites.json", R"({"sprites": [
            {"name": "Coin", "size": [64, 32], "pixelsPerUnit": 200, "pivot": [0.5, 0], "border": [1, 2, 3, 4]},
            {"name": "Gem", "size": [16, 16]},
            {"name": "Star", "size": [8, 8], "image": "star.png", "color": [1, 0.5, 0, 1]}]})");
        WriteAsset("Resources/Icons/Shop/sprites.json", R"({"sprites": [{"name": "Cart", "size": [8, 8]}]})");
    }
};

TEST_F(SpriteLibraryTest, ASpriteLoadsByPathWithItsManifestValues) {
    const auto coin = SpriteLibrary::Load("Icons/Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    EXPECT_EQ(coin->size(), Vector2(64, 32));
    EXPECT_FLOAT_EQ(coin->pixelsPerUnit(), 200);
    EXPECT_EQ(coin->pivot(), Vector2(0.5f, 0));
    EXPECT_FLOAT_EQ(coin->border().w, 4);
    // Gem gives no pixelsPerUnit and gets the default of 100.
    EXPECT_FLOAT_EQ(SpriteLibrary::Load("Icons/Gem")->pixelsPerUnit(), 100);
    // Compares pointers, not contents: a repeated load returns the same sprite object.
    EXPECT_EQ(SpriteLibrary::Load("Icons/Coin"), coin);
    EXPECT_EQ(SpriteLibrary::Load("Icons/Nothing"), nullptr);
    EXPECT_EQ(SpriteLibrary::Load("Elsewhere/Coin"), nullptr);
}

TEST_F(SpriteLibraryTest, AnEntryMayNameItsImageFileAndItsSwatchColour) {
    const auto star = SpriteLibrary::Load("Icons/Star");
    ASSERT_NE(star, nullptr);
    // No star.png is written by the fixture, so a sprite loads from its manifest entry without its
    // picture being there.
    EXPECT_EQ(star->image(), "Icons/star.png") << "the file lies beside the manifest";
    EXPECT_EQ(star->color(), platform::Color(1, 0.5f, 0, 1));
    const auto gem = SpriteLibrary::Load("Icons/Gem");
    EXPECT_TRUE(gem->image().empty());
    EXPECT_EQ(gem->color(), platform::Color::white());
}

TEST_F(SpriteLibraryTest, AFolderLoadsWithItsSubfolders) {
    std::vector<std::string> paths;
    for (const auto& sprite : SpriteLibrary::LoadAll("Icons")) {
        paths.push_back(sprite->path());
    }
    // The folder's own sprites come first, in manifest order, and then those of its subfolder.
    EXPECT_EQ(paths, (std::vector<std::string>{"Icons/Coin", "Icons/Gem", "Icons/Star", "Icons/Shop/Cart"}));
    EXPECT_EQ(SpriteLibrary::LoadAll("Icons/Shop").size(), 1u);
}

TEST_F(SpriteLibraryTest, BadEntriesAreLoggedAndSkipped) {
    WriteAsset("Resources/Bad/sprites.json", R"({"sprites": [
        {"size": [1, 1]}, {"name": "Flat", "size": [1]}, {"name": "Ok", "size": [2, 2], "pixelsPerUnit": -5},
        {"name": "Ok", "size": [3, 3]}]})");
    // Must exist before the load below, since that is when the faults are logged.
    platform::testing::LogRecorder log;
    const auto all = SpriteLibrary::LoadAll("Bad");
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->size(), Vector2(2, 2));
    EXPECT_FLOAT_EQ(all[0]->pixelsPerUnit(), 100);
    // One error each for the missing name, the one-number size, the negative pixelsPerUnit and the
    // repeated name. The third costs the entry just that field, which falls back to 100; the
    // repeat loses to the first Ok, so the size stays 2 x 2.
    EXPECT_EQ(log.count(platform::LogType::Error), 4);

    WriteAsset("Resources/Broken/sprites.json", "{not json");
    EXPECT_EQ(SpriteLibrary::Load("Broken/Any"), nullptr);
    // The count carries on from the four above: a manifest that doesn't parse adds a single error
    // and yields no sprites.
    EXPECT_EQ(log.count(platform::LogType::Error), 5);
}

// The shipped manifests are read once; setting the assets folder again (a new assets folder, or the same
// one after its files were replaced) reads them anew, a manifest that was missing included.
TEST_F(SpriteLibraryTest, SettingTheAssetsFolderAgainReadsTheManifestsAnew) {
    const auto coin = SpriteLibrary::Load("Icons/Coin");
    ASSERT_NE(coin, nullptr);
    // Looks up the folder while it has no manifest, so the reload below has to get past an earlier
    // miss.
    EXPECT_EQ(SpriteLibrary::Load("Late/Moon"), nullptr);
    WriteAsset("Resources/Icons/sprites.json", R"({"sprites": [{"name": "Coin", "size": [5, 6]}]})");
    WriteAsset("Resources/Late/sprites.json", R"({"sprites": [{"name": "Moon", "size": [7, 7]}]})");
    EXPECT_EQ(SpriteLibrary::Load("Icons/Coin"), coin) << "read once while the assets folder stays set";

    // The path is unchanged; the act of setting it is what makes the next lookups read the files
    // again. The old coin stays valid through the pointer held here.
    platform::Paths::SetAssetsPath(platform::Paths::assetsPath());
    const auto changed = SpriteLibrary::Load("Icons/Coin");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->size(), Vector2(5, 6));
    EXPECT_EQ(SpriteLibrary::Load("Icons/Gem"), nullptr) << "the new manifest no longer lists it";
    ASSERT_NE(SpriteLibrary::Load("Late/Moon"), nullptr);
    EXPECT_EQ(SpriteLibrary::Load("Late/Moon")->size(), Vector2(7, 7));
}

}  // namespace
