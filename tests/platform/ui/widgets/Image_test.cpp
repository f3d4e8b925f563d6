/*
 * Checks how an image takes its sprite, fill, size and material, both from scene files and through
 * setters. The fixture first writes a sprite manifest, which the scene's "Hud/Gauge" field and the
 * direct library load both resolve to. Scene tests write their JSON, load it and find the widgets
 * by name, while the others build a widget on the fixture's canvas.
 */
#include "platform/ui/widgets/Image.h"

#include <gtest/gtest.h>

#include "platform/core/scenes/SceneManager.h"
#include "platform/render/renderers/Material.h"
#include "platform/ui/widgets/SpriteLibrary.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GameObject;
using platform::Image;
using platform::Vector2;

class ImageTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Written before a test body runs, so the Gauge entry is there for the first sprite
        // lookup.
        WriteAsset("Resources/Hud/sprites.json",
                   R"({"sprites": [{"name": "Gauge", "size": [300, 40], "pixelsPerUnit": 50}]})");
    }
};

TEST_F(ImageTest, FillAmountAndSpriteLandOnTheRightWidgetFromAFile) {
    WriteAsset("Scenes/Hud.json", R"({"objects": [{"name": "Canvas", "components": [
        {"type": "platform.RectTransform"}, {"type": "platform.Canvas"}],
      "children": [
        {"name": "Money", "components": [{"type": "platform.RectTransform"},
            {"type": "platform.Image", "fields": {"sprite": "Hud/Gauge", "type": 3, "fillMethod": 0, "fillAmount": 0.25}}]},
        {"name": "Energy", "components": [{"type": "platform.RectTransform"},
            {"type": "platform.Image", "fields": {"fillAmount": 7, "color": [1, 0, 0, 0.5]}}]}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("Hud"));

    const Image* money = GameObject::Find("Money")->GetComponent<Image>();
    const Image* energy = GameObject::Find("Energy")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(money->fillAmount(), 0.25f);
    // The file stores enums as numbers: type 3 reads back as Filled and fillMethod 0 as
    // Horizontal.
    EXPECT_EQ(money->type(), Image::Type::Filled);
    EXPECT_EQ(money->fillMethod(), Image::FillMethod::Horizontal);
    ASSERT_NE(money->sprite(), nullptr);
    EXPECT_EQ(money->sprite()->name(), "Gauge");
    // The file asks for 7, which is held to the top of the 0 to 1 range; the setter test below
    // covers the bottom with -1.
    EXPECT_FLOAT_EQ(energy->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(energy->effectiveAlpha(), 0.5f);
    EXPECT_EQ(energy->sprite(), nullptr);
}

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelsAtTheCanvasReference) {
    auto* image = Widget("Gauge", canvas(), {0, 0}, {10, 10}).AddComponent<Image>();
    image->SetNativeSize();
    // Without a sprite there is no native size to take, so the widget keeps its 10 x 10.
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(10, 10));

    image->set_sprite(platform::SpriteLibrary::Load("Hud/Gauge"));
    image->SetNativeSize();
    // The size is pixels / pixelsPerUnit * 100: 300 / 50 * 100 = 600 wide and 40 / 50 * 100 = 80
    // high.
    EXPECT_EQ(image->rectTransform().sizeDelta(), Vector2(600, 80));
    EXPECT_FLOAT_EQ(image->preferredWidth(), 600);

    image->set_fillAmount(-1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(ImageTest, ItDrawsWithTheSharedInterfaceMaterialUntilItIsGivenOne) {
    auto* image = Widget("Icon", canvas(), {0, 0}, {10, 10}).AddComponent<Image>();
    EXPECT_EQ(image->materialForRendering(), platform::Graphic::defaultMaterial());
    EXPECT_EQ(image->material()->shader(), "UI/Default");
    EXPECT_FLOAT_EQ(image->material()->GetFloat("_StencilComp"), 8.0f);

    const auto own = std::make_shared<const platform::Material>("Glow", "UI/Additive");
    image->set_material(own);
    EXPECT_EQ(image->materialForRendering(), own);
    // Null does not leave the image without a material; it brings back the shared default.
    image->set_material(nullptr);
    EXPECT_EQ(image->material(), platform::Graphic::defaultMaterial());
}

TEST_F(ImageTest, AnUnknownSpriteInAFileIsAnError) {
    WriteAsset("Scenes/Bad.json", R"({"objects": [{"name": "Icon", "components": [
        {"type": "platform.Image", "fields": {"sprite": "Hud/Missing"}}]}]})");
    platform::testing::LogRecorder log;
    // A sprite that can't be found doesn't fail the scene load: the image still exists with a null
    // sprite, and the one error in the log is the sign of it.
    ASSERT_TRUE(engine().scenes().LoadNow("Bad"));
    EXPECT_EQ(GameObject::Find("Icon")->GetComponent<Image>()->sprite(), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
}

}  // namespace
