/*
 * Checks the material a cutout mask draws with and how it resizes itself to its canvas. The
 * material test reads the rendering material first with the default material and then with one of
 * its own, each time checking that the source is left alone. The sizing tests call SetToCanvasSize
 * once inside a canvas and once outside any.
 */
#include "game/data/components/CutoutMaskUI.h"

#include <gtest/gtest.h>

#include "game/data/boot/DataTypes.h"
#include "platform/core/objects/TypeRegistry.h"
#include "tests/platform/runtime/maths/MathTestHelpers.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::GameObject;
using platform::Graphic;
using platform::Material;
using platform::RectTransform;
using platform::Vector2;

class CutoutMaskUITest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        DataTypes::Register();
    }
};

TEST_F(CutoutMaskUITest, ItDrawsWithAFreshNotEqualStencilCopyOfItsUsualMaterial) {
    auto* mask = Widget("Hole", canvas(), {0, 0}, {100, 100}).AddComponent<CutoutMaskUI>();
    const auto drawn = mask->materialForRendering();
    EXPECT_FLOAT_EQ(drawn->GetFloat("_StencilComp"), 6.0f);
    EXPECT_EQ(drawn->shader(), "UI/Default");
    // The shared default still reads 8 while the mask's copy reads 6, so other graphics that draw
    // with the default keep their stencil comparison.
    EXPECT_FLOAT_EQ(Graphic::defaultMaterial()->GetFloat("_StencilComp"), 8.0f);
    // A second request gives a different object, so callers can't rely on the identity of the
    // returned material.
    EXPECT_NE(mask->materialForRendering(), drawn);

    auto own = std::make_shared<Material>("Tutorial Dim", "UI/Dim");
    own->set_color({0, 0, 0, 0.7f});
    mask->set_material(own);
    const auto dimmed = mask->materialForRendering();
    EXPECT_EQ(dimmed->shader(), "UI/Dim");
    EXPECT_FLOAT_EQ(dimmed->color().a, 0.7f);
    EXPECT_FLOAT_EQ(dimmed->GetFloat("_StencilComp"), 6.0f);
    // The source never had the property, so finding it here would mean the mask had written to the
    // caller's material instead of a copy.
    EXPECT_FALSE(own->HasProperty("_StencilComp"));
}

// The editor binds the call to an event; a mask nested off-centre with stretched anchors ends up covering
// the whole canvas.
TEST_F(CutoutMaskUITest, SetToCanvasSizeCoversTheCanvasItBelongsTo) {
    GameObject& panel = Widget("Panel", canvas(), {100, -50}, {200, 200});
    GameObject& hole = Widget("Hole", panel, {5, 5}, {10, 10});
    auto* mask = hole.AddComponent<CutoutMaskUI>();
    RectTransform& rect = mask->rectTransform();
    rect.set_anchorMin({0, 0});
    rect.set_anchorMax({1, 1});
    // The pivot starts in a corner so that the centred pivot expected below can only come from the
    // call.
    rect.set_pivot({0, 1});

    // The call goes through the registry by name, as a bound event would, and therefore depends on
    // the registration in SetUp.
    ASSERT_TRUE(platform::TypeRegistry::Invoke(*mask, "SetToCanvasSize", nullptr));
    EXPECT_FLOAT_EQ(rect.rect().width, 1080.0f);
    EXPECT_FLOAT_EQ(rect.rect().height, 1920.0f);
    EXPECT_EQ(rect.pivot(), Vector2(0.5f, 0.5f));
    EXPECT_TRUE(platform::mathtest::Near(hole.transform().position(), canvas().transform().position()));
}

TEST_F(CutoutMaskUITest, OutsideAnyCanvasNothingChanges) {
    GameObject* loose = GameObject::Create("Loose");
    auto* mask = loose->AddComponent<CutoutMaskUI>();
    RectTransform& rect = mask->rectTransform();
    // Size, pivot and position all get values that covering a canvas would replace, so a partial
    // change would show in one of the checks.
    rect.set_sizeDelta({10, 20});
    rect.set_pivot({0, 0});
    loose->transform().set_position({3, 4, 0});

    mask->SetToCanvasSize();
    EXPECT_EQ(rect.sizeDelta(), Vector2(10, 20));
    EXPECT_EQ(rect.pivot(), Vector2(0, 0));
    EXPECT_TRUE(platform::mathtest::Near(loose->transform().position(), {3, 4, 0}));
}

}  // namespace
