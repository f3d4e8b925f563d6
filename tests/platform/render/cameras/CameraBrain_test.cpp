/*
 * Checks how a CameraBrain picks among virtual cameras and moves the real camera's object to the
 * chosen one. A test changes priorities, enabled states or targets, runs frames, and reads the
 * result through shown() and the brain. The first choice is a cut; a later change of camera is a
 * blend of one second, which is 60 frames.
 */
#include "platform/render/cameras/CameraBrain.h"

#include <gtest/gtest.h>

#include "platform/core/objects/GameObject.h"
#include "platform/render/cameras/Camera.h"
#include "platform/render/cameras/VirtualCamera.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::CameraBrain;
using platform::GameObject;
using platform::Vector3;
using platform::VirtualCamera;

// Starts with "Follow" at priority 10 ahead of "Move" at 5. They stand 20 units apart on x and
// agree in y and z, so shown().x alone tells how far a blend has come.
class CameraBrainTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        camera_ = GameObject::Create("Main Camera");
        camera_->AddComponent<platform::Camera>();
        brain_ = camera_->AddComponent<CameraBrain>();
        brain_->set_defaultBlend(1.0f);
        follow_ = AddVirtualCamera("Follow", 10, {0.0f, 10.0f, -10.0f});
        move_ = AddVirtualCamera("Move", 5, {20.0f, 10.0f, -10.0f});
    }

    // The order of calls matters for ties: the camera added last is also the one enabled last.
    VirtualCamera* AddVirtualCamera(const char* name, int priority, const Vector3& position) {
        GameObject* object = GameObject::Create(name);
        object->transform().set_position(position);
        auto* camera = object->AddComponent<VirtualCamera>();
        camera->set_priority(priority);
        return camera;
    }

    // Reads the real camera's object, which the brain moves, and not a virtual camera.
    Vector3 shown() const { return camera_->transform().position(); }

    GameObject* camera_ = nullptr;
    CameraBrain* brain_ = nullptr;
    VirtualCamera* follow_ = nullptr;
    VirtualCamera* move_ = nullptr;
};

// After 30 of 60 frames the blend is half way, at x 10. After 45 a straight blend would stand at
// exactly 15, so the strict bound asks for a curve that slows down towards its end. The target
// becomes the active camera from the start of the blend, not at its end.
TEST_F(CameraBrainTest, ItCutsToTheFirstCameraAndBlendsToAHigherOneInTheBlendTime) {
    engine().Tick();
    EXPECT_EQ(brain_->activeVirtualCamera(), follow_);
    EXPECT_FALSE(brain_->IsBlending());
    EXPECT_EQ(shown(), Vector3(0.0f, 10.0f, -10.0f));
    move_->set_priority(20);
    engine().RunFrames(30);
    EXPECT_EQ(brain_->activeVirtualCamera(), move_);
    EXPECT_TRUE(brain_->IsBlending());
    EXPECT_NEAR(shown().x, 10.0f, 0.01f);
    engine().RunFrames(15);
    EXPECT_GT(shown().x, 15.0f);
    EXPECT_LT(shown().x, 20.0f);
    engine().RunFrames(15);
    EXPECT_FALSE(brain_->IsBlending());
    EXPECT_EQ(shown(), Vector3(20.0f, 10.0f, -10.0f));
}

// The camera goes away only two frames into its own blend. The brain turns to "Follow" in the next
// frame and needs a full blend time from there to arrive.
TEST_F(CameraBrainTest, DeactivatingTheShownCameraBlendsBackToTheNextBest) {
    move_->set_priority(20);
    engine().RunFrames(2);
    move_->gameObject().SetActive(false);
    engine().Tick();
    EXPECT_EQ(brain_->activeVirtualCamera(), follow_);
    EXPECT_TRUE(brain_->IsBlending());
    engine().RunFrames(60);
    EXPECT_EQ(shown(), Vector3(0.0f, 10.0f, -10.0f));
}

// Both stand at 10, and "Move" wins as it was added later. Switching "Follow" off and on makes it
// the newest, without any change of priority.
TEST_F(CameraBrainTest, AmongEqualPrioritiesTheCameraEnabledLastWins) {
    move_->set_priority(10);
    engine().Tick();
    EXPECT_EQ(brain_->activeVirtualCamera(), move_);
    follow_->set_enabled(false);
    follow_->set_enabled(true);
    engine().Tick();
    EXPECT_EQ(brain_->activeVirtualCamera(), follow_);
}

// The offset is added to the target's position: (3, 0, 4) + (0, 10, -10) = (3, 10, -6). Staying
// with the same virtual camera needs no blend, so the real camera is at its place after one frame.
TEST_F(CameraBrainTest, AFollowingCameraKeepsItsOffsetAndTurnsToItsLookAtTarget) {
    GameObject* avatar = GameObject::Create("Avatar");
    follow_->set_follow(&avatar->transform());
    follow_->set_lookAt(&avatar->transform());
    follow_->set_followOffset({0.0f, 10.0f, -10.0f});
    avatar->transform().set_position({3.0f, 0.0f, 4.0f});
    engine().Tick();
    EXPECT_EQ(shown(), Vector3(3.0f, 10.0f, -6.0f));
    const Vector3 towards = (avatar->transform().position() - shown()).normalized();
    EXPECT_EQ(camera_->transform().forward(), towards);
    avatar->transform().set_position({6.0f, 0.0f, 4.0f});
    engine().Tick();
    // Both positions are checked after the same single frame: the virtual camera has to follow its
    // target before the brain copies it, or the picture would lag a frame behind.
    EXPECT_EQ(follow_->transform().position(), Vector3(6.0f, 10.0f, -6.0f));
    EXPECT_EQ(shown(), Vector3(6.0f, 10.0f, -6.0f));
}

}  // namespace
