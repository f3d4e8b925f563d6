/*
 * Checks the pool that hands out glyph objects for one character, along with the sprite and theme
 * fixtures it draws on. A pool is configured first and then filled by Init; Get activates a glyph
 * and ReturnToPool brings it back under the pool, inactive. The tests follow glyphs through that
 * cycle, including growth past the capacity, a double return, a missing template and release.
 */
#include "framework/ui/imagetext/ImageTextPool.h"

#include <gtest/gtest.h>

#include "framework/ui/imagetext/ImageTextSetting.h"
#include "tests/framework/ui/imagetext/ImageTextFixture.h"

namespace Orrivane::UI {
namespace {

class ImageTextPoolTest : public testing_support::ImageTextFixture {
protected:
    // A pool of the comma glyph with `count` glyphs made from the settings' template.
    ImageTextPool* MakePool(int count, bool withTemplate) {
        auto* pool = platform::GameObject::Create("10")->AddComponent<ImageTextPool>();
        pool->SetEnumType(CharacterType::Comma);
        if (withTemplate) {
            pool->SetPrefabTarget();
        }
        // Capacity, sprite and pivot are set ahead of Init, because Init makes the glyphs and they
        // must already carry the comma's look when it returns.
        pool->SetCapacity(count);
        pool->SetSprite(ImageTextManager::GetProperSpriteFromResources("ImageText/Theme01/comma"));
        pool->SetPivot({0.5f, 0.0f});
        pool->Init();
        return pool;
    }
    // Whether `glyph` is set up as a comma glyph.
    static bool IsComma(const ImageTextModuleOnCanvas& glyph) {
        return glyph.GetCharacterType() == CharacterType::Comma && glyph.gameObject().name() == "comma" &&
               glyph._imageText->sprite() != nullptr && glyph._imageText->sprite()->name() == "comma";
    }
};

TEST_F(ImageTextPoolTest, TheFixturesLoadWithoutComplaint) {
    platform::testing::LogRecorder log;
    ASSERT_NE(platform::Resources::Load("ImageText/Glyph"), nullptr);
    ASSERT_EQ(ImageTextSetting::ImageTextThemeDatas().size(), 1u);
    const ImageTextThemeData& theme = ImageTextSetting::ImageTextThemeDatas()[0];
    EXPECT_EQ(theme.Theme(), ImageTextTheme::Theme01);
    ASSERT_EQ(theme.GetImagePathCounts(), 14);
    for (int i = 0; i < theme.GetImagePathCounts(); ++i) {
        EXPECT_NE(ImageTextManager::GetProperSpriteFromResources(theme.GetProperPath(i)), nullptr) << i;
    }
    // Valid indexes run from 0 to 13, so 14 is the first one past the end and gets the default
    // pivot and size instead of a theme entry.
    EXPECT_EQ(theme.GetProperPivot(14), platform::Vector2(0.5f, 0.0f));
    EXPECT_EQ(theme.GetProperSize(14), platform::Vector2(100.0f, 100.0f));
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(ImageTextPoolTest, InitMakesFiveSetUpGlyphsAndASixthGrowsThePoolSetUpAlike) {
    ImageTextPool* pool = MakePool(5, true);
    ASSERT_TRUE(pool->IsInit());
    EXPECT_EQ(pool->Count(), 5);
    EXPECT_EQ(pool->transform().childCount(), 5);
    for (platform::Transform* child : pool->transform().children()) {
        EXPECT_FALSE(child->gameObject().activeSelf());
        EXPECT_TRUE(IsComma(*child->gameObject().GetComponent<ImageTextModuleOnCanvas>()));
    }
    std::vector<ImageTextModuleOnCanvas*> taken;
    // The first five calls use up the glyphs made by Init and the sixth has to make a new one.
    // Count covers glyphs that are handed out too, so it reads 6 although none is left in the
    // pool.
    for (int i = 0; i < 6; ++i) {
        taken.push_back(pool->Get());
        ASSERT_NE(taken.back(), nullptr);
        EXPECT_TRUE(taken.back()->gameObject().activeSelf());
    }
    EXPECT_EQ(pool->Count(), 6);
    EXPECT_TRUE(IsComma(*taken.back()));
}

TEST_F(ImageTextPoolTest, AGlyphReturnedTwiceGoesBackOnce) {
    ImageTextPool* pool = MakePool(2, true);
    platform::Transform* row = &platform::GameObject::Create("Row")->transform();
    ImageTextModuleOnCanvas* glyph = pool->Get();
    glyph->SetParent(row);
    glyph->ReturnToPool();
    // The second return must change nothing. If it put the glyph in the pool again, the two Get
    // calls below would hand the same object to two users.
    glyph->ReturnToPool();
    EXPECT_EQ(glyph->transform().parent(), &pool->transform());
    EXPECT_FALSE(glyph->gameObject().activeSelf());
    EXPECT_EQ(pool->Get(), glyph);
    EXPECT_NE(pool->Get(), glyph);
    EXPECT_EQ(pool->Count(), 2);
}

TEST_F(ImageTextPoolTest, WithoutATemplateThePoolStaysUnmadeAndGivesNothing) {
    platform::testing::LogRecorder log;
    // SetPrefabTarget is skipped, so Init logs an error and makes nothing. Get then answers null
    // with its own message, which callers have to expect.
    ImageTextPool* pool = MakePool(5, false);
    EXPECT_FALSE(pool->IsInit());
    EXPECT_EQ(log.messages().back().text, "BaseObjectPool Init Error, _prefabTarget is null");
    EXPECT_EQ(pool->Get(), nullptr);
    EXPECT_EQ(log.messages().back().text, "_pool is null");
}

TEST_F(ImageTextPoolTest, ReleaseDestroysEveryGlyph) {
    ImageTextPool* pool = MakePool(3, true);
    // One glyph is handed out when Release runs, so the zero counts below show that glyphs in use
    // are destroyed along with the idle ones.
    pool->Get();
    pool->Release();
    engine().Tick();
    EXPECT_EQ(pool->transform().childCount(), 0);
    EXPECT_EQ(pool->Count(), 0);
}

}  // namespace
}  // namespace Orrivane::UI
