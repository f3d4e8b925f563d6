/*
 * Covers pixel access in Texture2D, drawing into a RenderTexture by camera or blit, and PNG
 * encoding and decoding. Pixels travel from a texture into a render texture through Graphics::Blit
 * and come back through ReadPixels, which reads from the active render texture. That active target
 * is static state, so it has to be set before reading and is cleared after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/objects/GameObject.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/textures/Graphics.h"
#include "platform/render/textures/ImageConversion.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/render/textures/Texture2D.h"
#include "tests/support/EngineFixture.h"

namespace platform {
namespace {

class TextureTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        RenderTexture::set_active(nullptr);
        EngineFixture::TearDown();
    }
    // 3 x 2 pixels, each with its own colour.
    static Texture2D Sample() {
        Texture2D texture(3, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Red grows with x, green with y and blue with both, so a flipped or shifted copy
                // shows up: pixel (2, 1) is (1, 1, 0.6).
                texture.SetPixel(x, y, Color(x / 2.0f, y * 1.0f, 0.2f * static_cast<float>(x + y), 1.0f));
            }
        }
        return texture;
    }
};

TEST_F(TextureTest, PixelsAreSetWholeOnlyAtTheirSize) {
    Texture2D texture(2, 2);
    // Three colours cannot fill 2 x 2 pixels, so the call returns false.
    EXPECT_FALSE(texture.SetPixels(std::vector<Color>(3)));
    EXPECT_TRUE(texture.SetPixels(std::vector<Color>(4, Color(1, 0, 0, 1))));
    EXPECT_EQ(texture.GetPixel(1, 1), Color(1, 0, 0, 1));
    // With a width of 2, x = 2 is past the edge, and reading there gives the default colour.
    EXPECT_EQ(texture.GetPixel(2, 0), Color());
    texture.Reinitialize(5, 1);
    EXPECT_EQ(texture.width(), 5);
    EXPECT_EQ(texture.GetPixels().size(), 5u);
    // The second argument gives up access to the pixels, which isReadable then reports.
    texture.Apply(false, true);
    EXPECT_FALSE(texture.isReadable());
}

TEST_F(TextureTest, ACameraRendersItsBackgroundIntoItsTarget) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->set_backgroundColor(Color(0, 1, 0, 1));
    // No target is set yet, so this call only has to come through without failing.
    camera->Render();
    const auto target = std::make_shared<RenderTexture>(4, 2, 24);
    EXPECT_FALSE(target->IsCreated());
    camera->set_targetTexture(target);
    camera->Render();
    // (3, 1) is the far corner of the 4 x 2 target, so the background has to cover the whole of
    // it.
    EXPECT_EQ(target->GetPixel(3, 1), Color(0, 1, 0, 1));
    target->Release();
    EXPECT_FALSE(target->IsCreated());
}

TEST_F(TextureTest, ReadPixelsCopiesFromTheActiveTargetWithinBothTextures) {
    const Texture2D sample = Sample();
    const auto source = std::make_shared<RenderTexture>(3, 2, 0);
    Graphics::Blit(sample, *source);
    RenderTexture::set_active(source);
    Texture2D target(3, 3);
    // The 5 x 2 area is cut on both sides: the source ends at x = 2 and the target has just row 2
    // left from y = 2 up. Two pixels remain, (1, 0) going to (1, 2) and (2, 0) to (2, 2).
    target.ReadPixels(Rect(1, 0, 5, 2), 1, 2);
    EXPECT_EQ(target.GetPixel(1, 2), sample.GetPixel(1, 0));
    EXPECT_EQ(target.GetPixel(2, 2), sample.GetPixel(2, 0));
    EXPECT_EQ(target.GetPixel(0, 2), Color());
    EXPECT_EQ(target.GetPixel(1, 1), Color());
}

TEST_F(TextureTest, PngRoundTripsKeepSizeAndOrientation) {
    const Texture2D sample = Sample();
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(sample);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    // Starts at 1 x 1 to show that loading resizes the texture to the image.
    Texture2D loaded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Color want = sample.GetPixel(x, y);
            const Color got = loaded.GetPixel(x, y);
            // The tolerance is one 8-bit step, since a red of 0.5 is 127.5 steps and has no exact
            // byte.
            EXPECT_NEAR(got.r, want.r, 1.0f / 255.0f) << x << "," << y;
            EXPECT_NEAR(got.g, want.g, 1.0f / 255.0f) << x << "," << y;
            EXPECT_NEAR(got.b, want.b, 1.0f / 255.0f) << x << "," << y;
        }
    }
}

TEST_F(TextureTest, NoPngComesOfBadInput) {
    Texture2D texture(2, 2);
    const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
    EXPECT_FALSE(ImageConversion::LoadImage(texture, junk));
    // A failed load keeps the old size.
    EXPECT_EQ(texture.width(), 2);
    // Once unreadable, the texture has no pixels to encode, and the result is empty just as for a
    // 0 x 0 texture.
    texture.Apply(false, true);
    EXPECT_TRUE(ImageConversion::EncodeToPNG(texture).empty());
    EXPECT_TRUE(ImageConversion::EncodeToPNG(Texture2D(0, 0)).empty());
}

}  // namespace
}  // namespace platform
