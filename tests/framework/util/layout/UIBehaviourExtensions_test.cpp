/*
 * Checks size fitting, native sizes, asset clearing and mask padding for UI widgets. The pure size
 * rules are tested first through tables, and later tests expect the same scaling when a native
 * size is applied to a widget. The padding tests go from named fill origins to free pivots, and
 * end by showing that padding also changes which pointer positions the mask accepts. Fixture
 * helpers build a fresh widget or sprite for each use.
 */
#include "framework/util/layout/UIBehaviourExtensions.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/objects/GameObject.h"
#include "platform/render/renderers/Material.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using platform::Vector2;
using platform::Vector4;
using Fill = UIBehaviourExtensions::FillOrigin;

class UIBehaviourExtensionsTest : public testing_support::EngineFixture {
protected:
    // Each call puts the component on a new object, so widgets made in one test share no
    // rectangle.
    template <typename T>
    T& Make(Vector2 size = {200, 100}) {
        platform::GameObject* object = platform::GameObject::Create("Widget");
        platform::RectTransform::Of(*object).set_sizeDelta(size);
        return *object->AddComponent<T>();
    }
    // The pixel density is a parameter because native sizes depend on it; the pivot is the centre.
    static std::shared_ptr<const platform::Sprite> Sprite(Vector2 size, float pixelsPerUnit) {
        return std::make_shared<platform::Sprite>("UI/Icon", size, pixelsPerUnit, Vector2(0.5f, 0.5f),
                                                  Vector4());
    }
    // CalcMinSize rewrites its second argument. Taking that by value and returning it lets a table
    // row compare the result directly.
    static Vector2 MinSize(Vector2 min, Vector2 value) {
        UIBehaviourExtensions::CalcMinSize(min, value);
        return value;
    }
    static Vector2 MaxSize(Vector2 max, Vector2 value) {
        UIBehaviourExtensions::CalcMaxSize(max, value);
        return value;
    }
};

TEST_F(UIBehaviourExtensionsTest, MinSizeCoversTheBoxWithOneAxisOnIt) {
    // The larger of the two ratios scales both axes: 100 / 50 = 2 and 100 / 25 = 4, so (50, 25)
    // becomes (200, 100). A value that already covers the box is kept. A box axis of zero or less
    // sets no demand, and a value with a zero axis has no proportion to keep, so it becomes the
    // box itself.
    const struct {
        Vector2 min, value, result;
    } cases[] = {
        {{100, 100}, {50, 25}, {200, 100}}, {{100, 100}, {25, 50}, {100, 200}},
        {{100, 100}, {50, 50}, {100, 100}}, {{100, 100}, {300, 120}, {300, 120}},
        {{100, 0}, {200, 50}, {200, 50}},   {{100, 0}, {50, 20}, {100, 40}},
        {{-5, 40}, {10, 20}, {20, 40}},     {{100, 100}, {0, 10}, {100, 100}},
        {{0, 0}, {3, 4}, {3, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MinSize(c.min, c.value), c.result) << c.min.ToString() << " " << c.value.ToString();
    }
}

TEST_F(UIBehaviourExtensionsTest, MaxSizeFitsInTheBoxWithOneAxisOnIt) {
    // Here the smaller ratio counts: 100 / 200 = 0.5 turns (200, 50) into (100, 25). Values that
    // fit are not enlarged, and a zero box axis or a negative value axis gives (0, 0).
    const struct {
        Vector2 max, value, result;
    } cases[] = {
        {{100, 100}, {200, 50}, {100, 25}},   {{100, 100}, {50, 200}, {25, 100}},
        {{100, 100}, {300, 300}, {100, 100}}, {{100, 100}, {60, 80}, {60, 80}},
        {{100, 0}, {200, 50}, {0, 0}},        {{100, 100}, {-1, 50}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaxSize(c.max, c.value), c.result) << c.max.ToString() << " " << c.value.ToString();
    }
}

TEST_F(UIBehaviourExtensionsTest, ARawImagesNativeSizeRoundsHalvesToEven) {
    platform::RawImage& raw = Make<platform::RawImage>();
    // Starts non-zero to show that a failed call still overwrites the output.
    Vector2 size(9, 9);
    EXPECT_FALSE(UIBehaviourExtensions::GetNativeSize(raw, size));
    EXPECT_EQ(size, Vector2(0, 0));
    raw.set_texture("Backgrounds/Sky");
    raw.set_textureSize({101, 63});
    raw.set_uvRect(platform::Rect(0, 0, 0.5f, 0.5f));
    ASSERT_TRUE(UIBehaviourExtensions::GetNativeSize(raw, size));
    // Half of 101 is 50.5 and goes down to 50; half of 63 is 31.5 and goes up to 32.
    EXPECT_EQ(size, Vector2(50, 32));
    UIBehaviourExtensions::SetUV(raw, UIBehaviourExtensions::UVType::FlipXY);
    ASSERT_TRUE(UIBehaviourExtensions::GetNativeSize(raw, size));
    // Flipping replaces the half-sized UV rectangle with a full one of negative extent, and the
    // native size keeps the minus signs.
    EXPECT_EQ(size, Vector2(-101, -63));
}

TEST_F(UIBehaviourExtensionsTest, AnImagesNativeSizeIsItsShownSpriteOverItsPixelsPerUnit) {
    platform::Image& image = Make<platform::Image>();
    Vector2 size;
    EXPECT_FALSE(UIBehaviourExtensions::GetNativeSize(image, size));
    image.set_sprite(Sprite({64, 32}, 100));
    ASSERT_TRUE(UIBehaviourExtensions::GetNativeSize(image, size));
    // At 100 pixels per unit a sprite keeps its pixel size; at 200, as below, 40 pixels become 20.
    EXPECT_EQ(size, Vector2(64, 32));
    // The override is the sprite being shown, so it decides the size although the first sprite is
    // still set.
    image.set_overrideSprite(Sprite({40, 40}, 200));
    ASSERT_TRUE(UIBehaviourExtensions::GetNativeSize(image, size));
    EXPECT_EQ(size, Vector2(20, 20));
}

TEST_F(UIBehaviourExtensionsTest, NativeSizesAreHeldWithinTheirBoxes) {
    platform::Image& image = Make<platform::Image>();
    image.rectTransform().set_anchorMax({1, 1});
    // Without a sprite there is no native size, and the widget is left as it was, stretched
    // anchors included.
    UIBehaviourExtensions::SetNativeOrMinSize(image, {100, 100});
    EXPECT_EQ(image.rectTransform().anchorMax(), Vector2(1, 1));
    image.set_sprite(Sprite({50, 25}, 100));
    UIBehaviourExtensions::SetNativeOrMinSize(image, {100, 100});
    // The anchors are brought together so that the size delta is the size itself. (50, 25) is
    // scaled by 4 to cover the box, giving (200, 100).
    EXPECT_EQ(image.rectTransform().anchorMax(), image.rectTransform().anchorMin());
    EXPECT_EQ(image.rectTransform().sizeDelta(), Vector2(200, 100));
    UIBehaviourExtensions::SetNativeOrMaxSize(image, {20, 20});
    EXPECT_EQ(image.rectTransform().sizeDelta(), Vector2(20, 10));

    platform::RawImage& raw = Make<platform::RawImage>();
    raw.set_texture("Backgrounds/Sky");
    raw.set_textureSize({200, 50});
    UIBehaviourExtensions::SetNativeOrMaxSize(raw, {100, 100});
    EXPECT_EQ(raw.rectTransform().sizeDelta(), Vector2(100, 25));
}

TEST_F(UIBehaviourExtensionsTest, LayoutSizesSetOnlyTheAxesAskedFor) {
    // The odd starting size makes an axis that was not asked for easy to recognise.
    platform::Image& image = Make<platform::Image>({7, 9});
    image.set_sprite(Sprite({64, 32}, 100));
    UIBehaviourExtensions::SetPreferredSize(image, true, false);
    EXPECT_EQ(image.rectTransform().sizeDelta(), Vector2(64, 9));
    UIBehaviourExtensions::SetMinSize(image, false, true);
    EXPECT_EQ(image.rectTransform().sizeDelta(), Vector2(64, image.minHeight()));
}

TEST_F(UIBehaviourExtensionsTest, ClearingAssetsKeepsTheMaterialWhenAsked) {
    const auto material = std::make_shared<platform::Material>("Glow", "UI/Glow");
    platform::Image& image = Make<platform::Image>();
    image.set_sprite(Sprite({1, 1}, 100));
    image.set_overrideSprite(Sprite({2, 2}, 100));
    image.set_material(material);
    // The flag keeps the material while both sprites go; without it the material returns to the
    // shared default, not to null.
    UIBehaviourExtensions::ClearAsset(&image, true);
    EXPECT_FALSE(image.sprite());
    EXPECT_FALSE(image.overrideSprite());
    EXPECT_EQ(image.material(), material);
    UIBehaviourExtensions::ClearAsset(&image, false);
    EXPECT_EQ(image.material(), platform::Graphic::defaultMaterial());

    platform::TextMeshProUGUI& text = Make<platform::TextMeshProUGUI>();
    text.set_font("Fonts/Round");
    text.set_material(material);
    UIBehaviourExtensions::ClearAsset(&text, false);
    EXPECT_EQ(text.font(), "");
    EXPECT_EQ(text.material(), platform::Graphic::defaultMaterial());

    platform::RawImage& raw = Make<platform::RawImage>();
    raw.set_texture("Backgrounds/Sky");
    raw.set_material(material);
    UIBehaviourExtensions::ClearAsset(&raw, true);
    EXPECT_EQ(raw.texture(), "");
    EXPECT_EQ(raw.material(), material);
    // A null widget is accepted. The cast gives the null pointer a widget type, which a bare
    // nullptr lacks.
    UIBehaviourExtensions::ClearAsset(static_cast<platform::RawImage*>(nullptr), false);
}

TEST_F(UIBehaviourExtensionsTest, FillPaddingsHideTheRestFromEachOrigin) {
    platform::RectMask2D& mask = Make<platform::RectMask2D>({200, 100});
    // Padding is ordered left, bottom, right, top and holds what is hidden. Left at 0.25 shows 50
    // of 200, so 150 is hidden on the right. Center halves the hidden part: 100 of the width gives
    // 50 on each side. Ratios are held to 0 and 1, so 2 hides nothing and -1 hides everything.
    const struct {
        Fill type;
        float ratio;
        Vector4 padding;
    } cases[] = {
        {Fill::Left, 0.25f, {0, 0, 150, 0}},        {Fill::Top, 0.25f, {0, 75, 0, 0}},
        {Fill::Right, 0.25f, {150, 0, 0, 0}},       {Fill::Bottom, 0.25f, {0, 0, 0, 75}},
        {Fill::Horizontal, 0.5f, {50, 0, 50, 0}},   {Fill::Vertical, 0.5f, {0, 25, 0, 25}},
        {Fill::Center, 0.5f, {50, 25, 50, 25}},     {Fill::LeftTop, 0.5f, {0, 50, 100, 0}},
        {Fill::LeftCenter, 0.5f, {0, 25, 100, 25}}, {Fill::LeftBottom, 0.5f, {0, 0, 100, 50}},
        {Fill::CenterTop, 0.5f, {50, 50, 50, 0}},   {Fill::CenterBottom, 0.5f, {50, 0, 50, 50}},
        {Fill::RightTop, 0.5f, {100, 50, 0, 0}},    {Fill::RightCenter, 0.5f, {100, 25, 0, 25}},
        {Fill::RightBottom, 0.5f, {100, 0, 0, 50}}, {Fill::Center, 2.0f, {0, 0, 0, 0}},
        {Fill::Center, -1.0f, {100, 50, 100, 50}},
    };
    // The mask is reused, so each fill must set all four sides, zeros included.
    for (const auto& c : cases) {
        UIBehaviourExtensions::SetFill(mask, c.type, c.ratio);
        EXPECT_EQ(mask.padding(), c.padding) << static_cast<int>(c.type) << " at " << c.ratio;
    }
}

TEST_F(UIBehaviourExtensionsTest, ScaledPaddingsPairLeftWithTopAndBottomWithRight) {
    platform::RectMask2D& mask = Make<platform::RectMask2D>({200, 100});
    UIBehaviourExtensions::SetFill(mask, Fill::Center, 0.5f, {2, 1});
    // Unscaled this is (50, 25, 50, 25). The 2 multiplies left and top, the 1 bottom and right.
    EXPECT_EQ(mask.padding(), Vector4(100, 25, 50, 50));
    UIBehaviourExtensions::SetPadding(mask, {0, 0}, {0.5f, 0.5f}, {2, 1});
    // The plain padding is (0, 0, 100, 50); top belongs to the first factor, so 50 * 2 = 100.
    EXPECT_EQ(mask.padding(), Vector4(0, 0, 100, 100));
}

TEST_F(UIBehaviourExtensionsTest, APivotPaddingPlacesTheRevealedPart) {
    platform::RectMask2D& mask = Make<platform::RectMask2D>({200, 100});
    EXPECT_EQ(UIBehaviourExtensions::GetPadding(mask, {0, 0}, {0.5f, 0.5f}), Vector4(0, 0, 100, 50));
    // The hidden part is 200 * 0.5 = 100 wide and 100 * 0.2 = 20 high. The pivot says how much of
    // it lies left and below: 25 of 100, and all 20.
    EXPECT_EQ(UIBehaviourExtensions::GetPadding(mask, {0.25f, 1}, {0.5f, 0.8f}), Vector4(25, 20, 75, 0));
    // Pivot and ratio are limited per axis to 0 and 1, acting as (0, 1) and (1, 0): the full width
    // shows, and the whole height is hidden from below.
    EXPECT_EQ(UIBehaviourExtensions::GetPadding(mask, {-3, 4}, {2, -1}), Vector4(0, 100, 0, 0));
    UIBehaviourExtensions::SetPadding(mask, {1, 1}, {0.5f, 1});
    EXPECT_EQ(mask.padding(), Vector4(100, 0, 0, 0));
}

TEST_F(UIBehaviourExtensionsTest, TheMaskClipsPointerHitsToItsPaddedRectangle) {
    platform::RectMask2D& mask = Make<platform::RectMask2D>({200, 100});
    // Centred here, the mask covers x from 0 to 200 and y from 0 to 100.
    mask.gameObject().transform().set_position({100, 50, 0});
    EXPECT_TRUE(mask.IsRaycastLocationValid({150, 50}));
    UIBehaviourExtensions::SetFill(mask, Fill::Left, 0.5f);
    // The left fill hides x from 100 to 200, so 150 now misses while 50 still hits.
    EXPECT_FALSE(mask.IsRaycastLocationValid({150, 50}));
    EXPECT_TRUE(mask.IsRaycastLocationValid({50, 50}));
}

}  // namespace
}  // namespace Orrivane::Util
