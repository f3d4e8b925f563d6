/*
 * Checks that a camera's view ends up as a PNG on disk. Each test calls SaveScene with the
 * fixture's camera, then judges the call by what it leaves behind: the file read back as a
 * texture, the log text, and the state of the camera's target. A LogRecorder has to exist before
 * the call whose messages it is to catch. The processor count and the active render texture are
 * static state, so they reach beyond a single test.
 */
#include "framework/util/textures/ScreenShotUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/loop/SystemInfo.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "platform/render/textures/ImageConversion.h"
#include "tests/support/EngineFixture.h"

namespace Orrivane::Util {
namespace {

using platform::Color;

class ScreenShotUtilTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The resize step logs its begin message when several processors are set but not when
        // there is one, so the log check on a resampled shot needs a fixed count above one.
        platform::SystemInfo::set_processorCount(4);
        camera_ = platform::GameObject::Create("Shot")->AddComponent<platform::Camera>();
        // Each channel is a whole 8-bit step (0.2 is 51, 0.4 is 102, 0.6 is 153), and all differ,
        // so swapped channels would show in the file.
        camera_->set_backgroundColor(Color(0.2f, 0.4f, 0.6f, 1));
    }
    void TearDown() override {
        // The count is static and would otherwise leak a 4 into the next test.
        platform::SystemInfo::set_processorCount(0);
        EngineFixture::TearDown();
    }
    std::string Shots() const { return (folder() / "shots").string(); }
    // The PNG at `path` read back, or a 0 x 0 texture.
    static platform::Texture2D ReadBack(const std::filesystem::path& path) {
        platform::Texture2D texture(0, 0);
        const auto bytes = platform::Files::ReadAllBytes(path);
        // EXPECT rather than ASSERT, because this function returns a value. After a failed read
        // the 0 x 0 texture makes the caller's size checks fail too.
        EXPECT_TRUE(bytes.has_value()) << path;
        if (bytes) {
            EXPECT_TRUE(platform::ImageConversion::LoadImage(texture, *bytes));
        }
        return texture;
    }
    static bool Logged(const platform::testing::LogRecorder& log, const std::string& start) {
        for (const auto& message : log.messages()) {
            // With position 0 as the limit, rfind can match at the very start alone, which makes
            // this a prefix test. Callers can leave out a tail that varies.
            if (message.text.rfind(start, 0) == 0) {
                return true;
            }
        }
        return false;
    }
    platform::Camera* camera_ = nullptr;
};

TEST_F(ScreenShotUtilTest, SavesTheCamerasViewAtItsResampledSize) {
    platform::testing::LogRecorder log;
    // At 1024 no resampling takes place, so 512 is what brings the resize step and its log into
    // play.
    ScreenShotUtil::SaveScene(Shots(), "park", camera_, 512);
    const platform::Texture2D shot = ReadBack(folder() / "shots" / "park.png");
    EXPECT_EQ(shot.width(), 512);
    EXPECT_EQ(shot.height(), 512);
    // The background colour is expected across the whole picture, so an arbitrary pixel off the
    // centre and the diagonal will do. The tolerance is one 8-bit step.
    const Color pixel = shot.GetPixel(300, 17);
    EXPECT_NEAR(pixel.g, 0.4f, 1.0f / 255.0f);
    EXPECT_NEAR(pixel.b, 0.6f, 1.0f / 255.0f);
    EXPECT_TRUE(Logged(log, "Scaleing Process Begin."));
    EXPECT_TRUE(Logged(log, "<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + Shots() + "/park.png"));
    // The temporary target is gone again.
    EXPECT_EQ(camera_->targetTexture(), nullptr);
    // The active target is shared by all rendering code; leaving it set would send later reads to
    // the wrong texture.
    EXPECT_EQ(platform::RenderTexture::active(), nullptr);
}

TEST_F(ScreenShotUtilTest, NamesFollowTheirRules) {
    // The search for ".png" is case-sensitive, so "shot.PNG" still gets the ending added. The
    // trailing slash on the folder must not change where the file lands.
    ScreenShotUtil::SaveScene(Shots() + "/", "shot.PNG", camera_, 4);
    EXPECT_TRUE(platform::Files::Exists(folder() / "shots" / "shot.PNG.png"));
    // A name with ".png" anywhere in it is kept as it is, even if it does not end that way. The
    // two nested folders do not exist yet and are created by the save.
    ScreenShotUtil::SaveScene(Shots() + "/deep/er", "a.png.old", camera_, 4);
    EXPECT_TRUE(platform::Files::Exists(folder() / "shots" / "deep" / "er" / "a.png.old"));
}

TEST_F(ScreenShotUtilTest, TheCamerasOwnTargetIsReadWithoutANewRender) {
    const auto own = std::make_shared<platform::RenderTexture>(8, 8, 24);
    // Red differs from the camera's background, so a fresh render would be visible as a change of
    // colour.
    own->Clear(Color(1, 0, 0, 1));
    camera_->set_targetTexture(own);
    platform::testing::LogRecorder log;
    ScreenShotUtil::SaveScene(Shots(), "own", camera_, 1024);
    const platform::Texture2D shot = ReadBack(folder() / "shots" / "own.png");
    EXPECT_EQ(shot.width(), 1024);
    EXPECT_EQ(shot.GetPixel(3, 3), Color(1, 0, 0, 1));
    // Beyond the camera's 8 x 8 target nothing was read; at 1024 nothing is resampled.
    EXPECT_EQ(shot.GetPixel(100, 100), Color(0, 0, 0, 0));
    EXPECT_FALSE(Logged(log, "Scaleing Process Begin."));
    EXPECT_EQ(camera_->targetTexture(), own);
    // The target belongs to the caller: it must stay attached and must not be released as a
    // temporary one would be.
    EXPECT_TRUE(own->IsCreated());
}

TEST_F(ScreenShotUtilTest, BadRequestsAreLoggedAndWriteNothing) {
    // Each case spoils one argument and keeps the others valid, so the message can be traced to
    // that argument.
    const struct {
        std::string folder;
        std::string file;
        bool camera;
        int size;
        std::string error;
    } cases[] = {
        {"", "a", true, 8, "[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다."},
        {Shots(), "", true, 8, "[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다."},
        {Shots(), "a", false, 8, "[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다."},
        {Shots(), "a", true, 0, "[ScreenShotUtil.SaveScene] 출력 크기가 정상적이지 않습니다: 0"},
    };
    for (const auto& c : cases) {
        // A new recorder for each case keeps the count of one message per call honest.
        platform::testing::LogRecorder log;
        ScreenShotUtil::SaveScene(c.folder, c.file, c.camera ? camera_ : nullptr, c.size);
        // ASSERT stops here because the next lines index the first message, which an empty log
        // does not have.
        ASSERT_EQ(log.messages().size(), 1u) << c.error;
        EXPECT_EQ(log.messages()[0].text, c.error);
        EXPECT_EQ(log.messages()[0].type, platform::LogType::Error);
    }
    // The last two cases name a valid folder and file, so this is the path they would have written
    // to.
    EXPECT_FALSE(platform::Files::Exists(folder() / "shots" / "a.png"));
}

TEST_F(ScreenShotUtilTest, AFailedWriteIsAnErrorNotASuccess) {
    // A plain file at the folder's path makes it impossible to create or fill that folder. Without
    // it the save would succeed, hence ASSERT.
    ASSERT_TRUE(platform::Files::WriteAllText(folder() / "blocked", "a file where the folder should be"));
    platform::testing::LogRecorder log;
    ScreenShotUtil::SaveScene((folder() / "blocked").string(), "a", camera_, 4);
    EXPECT_TRUE(Logged(log, "[ScreenShotUtil.SaveScene] 화면을 저장하지 못했습니다: "));
    EXPECT_FALSE(Logged(log, "<color=#00ff55>"));
    // The camera must get its target back on the failing path as well.
    EXPECT_EQ(camera_->targetTexture(), nullptr);
}

}  // namespace
}  // namespace Orrivane::Util
