/*
 * Binds a render texture to a raw image and checks what the image then exposes. A camera and the
 * image share one texture, so a frame drawn by the camera is readable through the image without a
 * copy step in the test. The second test unbinds the texture and looks at the size that stays
 * behind.
 */
#include "platform/ui/widgets/RawImage.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/render/cameras/Camera.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::RawImage;
using platform::RenderTexture;

class RawImageTest : public testing_support::EngineFixture {};

// The picture a camera renders into its target is what a raw image bound to the same texture shows.
TEST_F(RawImageTest, ABoundRenderTextureShowsWhatTheCameraDrewAndTakesItsSize) {
    auto target = std::make_shared<RenderTexture>(64, 32, 16);
    auto* camera = platform::GameObject::Create("Preview Camera")->AddComponent<platform::Camera>();
    camera->set_targetTexture(target);
    camera->set_backgroundColor(platform::Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto* image = platform::GameObject::Create("Preview")->AddComponent<RawImage>();
    ASSERT_EQ(image->renderTexture(), nullptr);

    image->set_renderTexture(target);
    // The camera draws during a frame, so one must run before the pixel is read. The scene built
    // here has nothing else to draw, which leaves the background colour at (10, 10).
    engine().RunFrames(1);

    ASSERT_EQ(image->renderTexture(), target);
    EXPECT_EQ(image->textureSize(), platform::Vector2Int(64, 32));
    EXPECT_EQ(image->renderTexture()->GetPixel(10, 10), platform::Color(0.2f, 0.4f, 0.6f, 1.0f));
}

TEST_F(RawImageTest, ClearingTheBindingKeepsTheLastSize) {
    auto* image = platform::GameObject::Create("Preview")->AddComponent<RawImage>();
    image->set_renderTexture(std::make_shared<RenderTexture>(8, 8, 0));
    image->set_renderTexture(nullptr);
    EXPECT_EQ(image->renderTexture(), nullptr);
    // Unbinding drops the texture but not the 8 x 8 taken from it, so a null texture does not
    // imply a zero size.
    EXPECT_EQ(image->textureSize(), platform::Vector2Int(8, 8));
}

}  // namespace
