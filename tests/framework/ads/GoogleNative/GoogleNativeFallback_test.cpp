/*
 * Checks that a native ad surface shows a shipped picture when its ad fails to load. The picture
 * belongs to the component class, not to one object: registering the ads types reads it from the
 * resources folder, and every surface then shares it. Tests therefore ship or remove the file
 * first, register again, and only then deliver a failure. The failure arrives either through a
 * listener bound in a scene file or by a direct call to the handler, and the outcome is read from
 * the surface's renderer and material.
 */
#include "framework/ads/GoogleNative/GoogleNativeFallback.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ads/AdsTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/textures/ImageConversion.h"
#include "tests/support/ServicesFixture.h"

namespace {

using Orrivane::GoogleNative::GoogleNativeFallback;
using platform::GameObject;
using platform::MeshRenderer;
using platform::NativeInGameAd;

class GoogleNativeFallbackTest : public testing_support::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        platform::PlatformTypes::Register();
    }
    void TearDown() override {
        // The picture outlives the test's objects, so deleting the file and registering again
        // leaves the next test with none.
        ShipPicture(false);
        ServicesFixture::TearDown();
    }

    // Ships a 3 x 2 picture as the fallback resource (or removes it) and loads it as the start-up does.
    void ShipPicture(bool shipped) {
        if (shipped) {
            // Unequal sides make a swapped width and height show up in the size checks.
            platform::Texture2D picture(3, 2);
            const std::vector<std::uint8_t> bytes = platform::ImageConversion::EncodeToPNG(picture);
            // The iterator range keeps the zero bytes a PNG contains; building the string from a
            // bare pointer would stop at the first one.
            WriteAsset("Resources/GoogleNativeFallback.png", std::string(bytes.begin(), bytes.end()));
        } else {
            platform::Files::Delete(platform::Paths::resourcesPath() / "GoogleNativeFallback.png");
        }
        // Runs in both branches: after a delete, this is what drops the picture loaded earlier.
        Orrivane::Ads::AdsTypes::Register();
    }
    // A hidden native ad surface with a plain material, and the fallback component serving it.
    GoogleNativeFallback* PlaceSurface(bool withRenderer) {
        GameObject* surface = GameObject::Create("NativeAd");
        if (withRenderer) {
            auto* renderer = surface->AddComponent<MeshRenderer>();
            renderer->set_sharedMaterial(std::make_shared<platform::Material>("Screen", "Standard"));
            // Starts disabled, so a renderer found enabled later was switched on by the failure
            // handling.
            renderer->set_enabled(false);
        }
        auto* fallback = surface->AddComponent<GoogleNativeFallback>();
        fallback->native = surface->AddComponent<NativeInGameAd>();
        return fallback;
    }
    static MeshRenderer* Surface(GoogleNativeFallback* fallback) {
        return fallback->gameObject().GetComponent<MeshRenderer>();
    }
};

// The start-up loads the shipped picture; without the resource there is none.
TEST_F(GoogleNativeFallbackTest, StartUpLoadsThePictureWhenShipped) {
    ShipPicture(true);
    ASSERT_NE(GoogleNativeFallback::Fallback(), nullptr);
    EXPECT_EQ(GoogleNativeFallback::Fallback()->width(), 3);
    EXPECT_EQ(GoogleNativeFallback::Fallback()->height(), 2);

    // Registers directly, since ShipPicture would overwrite or delete the broken file. The null
    // result also shows that the earlier 3 x 2 picture is not kept.
    WriteAsset("Resources/GoogleNativeFallback.png", "not a picture");
    Orrivane::Ads::AdsTypes::Register();
    EXPECT_EQ(GoogleNativeFallback::Fallback(), nullptr);

    ShipPicture(false);
    EXPECT_EQ(GoogleNativeFallback::Fallback(), nullptr);
}

// A load failure bound in the scene file shows the hidden surface with the fallback picture.
TEST_F(GoogleNativeFallbackTest, FailedLoadBoundInTheSceneShowsThePicture) {
    ShipPicture(true);
    // A fill rate of 0 makes the load fail, and the 0.5 delay leaves time to see the renderer
    // still disabled first.
    ShipSettings({{"AppOpenAds", {{"loadDelay", 0.5}, {"nativeFillRate", 0.0}}}});
    // The listener in component 3 points forward to component 4, which points back to 3 through
    // its native field, so the references must resolve whatever the order of the components.
    WriteAsset("Scenes/NativeAds.json", R"({"name": "NativeAds", "objects": [{"id": 1, "name": "NativeAd",
        "components": [
          {"id": 2, "type": "platform.MeshRenderer",
           "fields": {"enabled": false, "materials": [{"name": "Screen"}]}},
          {"id": 3, "type": "platform.NativeInGameAd",
           "fields": {"adUnitId": "native-unit",
                      "onAdLoadFailed": {"listeners": [{"target": {"ref": 4}, "method": "OnAdLoadFailed"}]}}},
          {"id": 4, "type": "Orrivane.GoogleNative.GoogleNativeFallback", "fields": {"native": {"ref": 3}}}]}]})");
    ASSERT_TRUE(engine().scenes().LoadNow("NativeAds"));
    auto* renderer = GameObject::Find("NativeAd")->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_FALSE(renderer->enabled());

    // The texture is checked as soon as the renderer is enabled, so both must change by the same
    // frame.
    RunUntil([&] { return renderer->enabled(); });
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), GoogleNativeFallback::Fallback());
}

// An inactive surface is activated as well as enabled.
TEST_F(GoogleNativeFallbackTest, FailureActivatesAHiddenSurfaceObject) {
    ShipPicture(true);
    GoogleNativeFallback* fallback = PlaceSurface(true);
    fallback->gameObject().SetActive(false);
    fallback->OnAdLoadFailed("No fill.");
    EXPECT_TRUE(fallback->gameObject().activeSelf());
    EXPECT_TRUE(Surface(fallback)->enabled());
    EXPECT_EQ(Surface(fallback)->sharedMaterial()->mainTexture(), GoogleNativeFallback::Fallback());
}

// Without a picture, a native ad or a renderer the failure changes nothing.
TEST_F(GoogleNativeFallbackTest, FailureWithSomethingMissingChangesNothing) {
    struct Case {
        const char* name;
        bool picture;
        bool native;
        bool renderer;
    };
    // Each case takes away exactly one of the three things needed, so each is shown to be required
    // by itself.
    for (const Case& c : {Case{"no picture", false, true, true}, Case{"no native ad", true, false, true},
                          Case{"no renderer", true, true, false}}) {
        ShipPicture(c.picture);
        GoogleNativeFallback* fallback = PlaceSurface(c.renderer);
        if (!c.native) {
            fallback->native = nullptr;
        }
        fallback->OnAdLoadFailed("No fill.");
        // The case without a renderer has nothing to inspect; it only shows that the call returns.
        if (MeshRenderer* renderer = Surface(fallback)) {
            EXPECT_FALSE(renderer->enabled()) << c.name;
            EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), nullptr) << c.name;
        }
        // Removes this round's surface at once, so the next case does not run beside it.
        platform::Object::DestroyImmediate(&fallback->gameObject());
    }
}

}  // namespace
