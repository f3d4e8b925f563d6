/*
 * Exercises the two steps that turn a camera's view into a readable texture: Capture renders the
 * camera into a RenderTexture, and Picture copies a rectangle of that into a Texture2D. Sources
 * are either one flat colour, which shows where pixels landed, or rows of different greys, which
 * show which row they came from. The graphics device type decides whether Picture counts rows from
 * the other end, so the tests switch it and the fixture puts it back.
 */
#include "framework/util/textures/TextureExtension.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/loop/SystemInfo.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/textures/Graphics.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using platform::Color;
using platform::RenderTexture;
using platform::Texture2D;

class TextureExtensionTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // Device type and active texture are static, so a test that changed them would alter row
        // order or reads in later ones.
        platform::SystemInfo::set_graphicsDeviceType(platform::GraphicsDeviceType::Null);
        RenderTexture::set_active(nullptr);
        EngineFixture::TearDown();
    }
    platform::Camera& MakeCamera(Color background) {
        platform::Camera* camera = platform::GameObject::Create("Shot")->AddComponent<platform::Camera>();
        camera->set_backgroundColor(background);
        return *camera;
    }
    // Quarters are exact in binary floating point, so rows 0 to 3 (0, 0.25, 0.5, 0.75) can be
    // compared with EXPECT_EQ. Alpha 1 keeps the black row 0 apart from a pixel that was not
    // written.
    static Color Grey(int row) {
        const float level = static_cast<float>(row) / 4.0f;
        return Color(level, level, level, 1);
    }
    // A 4 x 4 render texture whose row y is Grey(y).
    static std::shared_ptr<RenderTexture> Rows() {
        Texture2D rows(4, 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                rows.SetPixel(x, y, Grey(y));
            }
        }
        auto texture = std::make_shared<RenderTexture>(4, 4, 0);
        // The greys are set pixel by pixel on a Texture2D and then blitted, since Picture takes a
        // RenderTexture as its source.
        platform::Graphics::Blit(rows, *texture);
        return texture;
    }
};

TEST_F(TextureExtensionTest, CaptureRendersOnceIntoTheTextureAndRestoresTheCamera) {
    platform::Camera& camera = MakeCamera(Color(1, 0, 0, 1));
    const auto own = std::make_shared<RenderTexture>(2, 2, 0);
    camera.set_targetTexture(own);
    // Capture has to render a disabled camera too, and must not leave it enabled.
    camera.set_enabled(false);
    // 5 differs from the 1 handed to Capture below, so a mask left behind on the camera would be
    // noticed.
    camera.set_cullingMask(5);
    const auto shot = std::make_shared<RenderTexture>(8, 8, 24);
    TextureExtension::Capture(shot, &camera, 1);
    EXPECT_EQ(shot->GetPixel(7, 7), Color(1, 0, 0, 1));
    // Nothing has drawn into the camera's own texture, so it is still not created; a render that
    // went there by mistake would have changed that.
    EXPECT_FALSE(own->IsCreated());
    EXPECT_EQ(camera.targetTexture(), own);
    EXPECT_FALSE(camera.enabled());
    EXPECT_EQ(camera.cullingMask(), 5);
    // Either argument may be null. There is nothing to compare afterwards: the test passes if both
    // calls return.
    TextureExtension::Capture(nullptr, &camera);
    TextureExtension::Capture(shot, nullptr);
}

TEST_F(TextureExtensionTest, PictureCopiesARectangleToAnOffset) {
    platform::Camera& camera = MakeCamera(Color(0, 0, 1, 1));
    const auto source = std::make_shared<RenderTexture>(4, 4, 0);
    TextureExtension::Capture(source, &camera);
    Texture2D target(6, 6);
    // Reading starts at source (2, 1) and runs to the far edges, so a 4 x 4 source yields 2
    // columns and 3 rows. Placed at (3, 3), they fill x 3 to 4 and y 3 to 5 of the target.
    TextureExtension::Picture(source, &target, 2, 1, 3, 3);
    EXPECT_EQ(target.GetPixel(3, 3), Color(0, 0, 1, 1));
    // The far corner of the copied block. The two pixels checked next lie just outside it, to the
    // right and to the left.
    EXPECT_EQ(target.GetPixel(4, 5), Color(0, 0, 1, 1));
    EXPECT_EQ(target.GetPixel(5, 3), Color());
    EXPECT_EQ(target.GetPixel(2, 3), Color());
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST_F(TextureExtensionTest, AnUnreadableTargetIsLeftAloneWithoutALog) {
    platform::Camera& camera = MakeCamera(Color(0, 1, 0, 1));
    const auto source = std::make_shared<RenderTexture>(2, 2, 0);
    TextureExtension::Capture(source, &camera);
    Texture2D target(2, 2);
    // The second argument gives up the CPU copy of the pixels, which makes the texture unreadable.
    // This call accounts for the one Apply counted below.
    target.Apply(false, true);
    platform::testing::LogRecorder log;
    TextureExtension::Picture(source, &target);
    EXPECT_EQ(target.applyCount(), 1);
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(TextureExtensionTest, ABottomOriginInterfaceFlipsTheRectangleWithinTheSource) {
    const std::shared_ptr<RenderTexture> source = Rows();
    // Twice as tall as the source on purpose: flipping by the target's height would give row 8 - 1
    // = 7, which the source does not have.
    Texture2D target(4, 8);
    TextureExtension::Picture(source, &target, platform::Rect(0, 0, 4, 1), 0, 2);
    EXPECT_EQ(target.GetPixel(0, 2), Grey(0));
    platform::SystemInfo::set_graphicsDeviceType(platform::GraphicsDeviceType::OpenGLCore);
    // The flipped expectations below make sense only if the device switch took effect.
    ASSERT_TRUE(TextureExtension::IsCoordLB());
    // The bottom row counted from the other end is row 4 - 1 = 3 of the source (not of the taller target).
    TextureExtension::Picture(source, &target, platform::Rect(1, 0, 2, 1), 1, 5);
    // The rectangle is 2 wide and starts at column 1, so columns 1 and 2 of target row 5 are
    // filled and column 3 stays empty.
    EXPECT_EQ(target.GetPixel(1, 5), Grey(3));
    EXPECT_EQ(target.GetPixel(2, 5), Grey(3));
    EXPECT_EQ(target.GetPixel(3, 5), Color());
}

TEST_F(TextureExtensionTest, OnlyOpenGlAndMetalReadFromTheOtherEnd) {
    using Device = platform::GraphicsDeviceType;
    const struct {
        Device device;
        bool flipped;
    } cases[] = {{Device::Null, false},     {Device::Vulkan, false},   {Device::OpenGLCore, true},
                 {Device::OpenGLES2, true}, {Device::OpenGLES3, true}, {Device::Metal, true}};
    for (const auto& c : cases) {
        // The answer has to follow the current device type at each call; a value cached at first
        // use would fail from the OpenGL case on.
        platform::SystemInfo::set_graphicsDeviceType(c.device);
        EXPECT_EQ(TextureExtension::IsCoordLB(), c.flipped) << static_cast<int>(c.device);
    }
}

}  // namespace
}  // namespace Orrivane::Util
