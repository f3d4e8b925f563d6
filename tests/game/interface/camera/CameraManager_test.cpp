/*
 * Drives the camera director through its queue of moves, waits, paths and zooms. A request is
 * queued, turns into a state on a following frame, and frees the avatar once the camera has
 * settled. The tests therefore count frames at 60 per second, with a few frames of tolerance, and
 * watch the state, the move camera and the avatar's stick. A wait is the exception to timed steps:
 * it holds the queue until it is released.
 */
#include "game/interface/camera/CameraManager.h"

#include <array>

#include <gtest/gtest.h>

#include "game/interface/camera/CameraSettings.h"
#include "game/interface/camera/DynamicViewpoint.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/AvatarFixture.h"
#include "tests/support/CameraRig.h"

namespace {

using platform::Vector3;
using TALMERIX::CameraManager;
using State = CameraManager::CameraMoveState;

TEST(CameraManagerEaseTest, TheQuadraticEaseHoldsToItsEndsAndMeetsAtTheMiddle) {
    struct Case {
        float p;
        float eased;
    };
    // The first half follows 2p², so 0.25 gives 0.125, and the second mirrors it as 1 - 2(1 - p)²,
    // so 0.75 gives 0.875. Input outside 0 to 1 is held to the ends.
    for (const Case c : {Case{-0.5f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 0.125f}, Case{0.5f, 0.5f},
                         Case{0.75f, 0.875f}, Case{1.0f, 1.0f}, Case{2.0f, 1.0f}}) {
        EXPECT_FLOAT_EQ(CameraManager::EaseInOutQuad(c.p), c.eased) << "at " << c.p;
    }
}

// The avatar and its stick, the director, and the camera settings with a follow camera behind the avatar
// looking down the z axis and a move camera.
class CameraManagerTest : public testing_support::AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        director_ = testing_support::MakeCameraDirector();
        target_ = &platform::GameObject::Create("Target")->transform();
        target_->set_position({10, 0, 0});
        // The director is not ready right after its creation; a bit over one second lets it
        // settle, so each test begins with an idle queue.
        engine().RunFrames(70);
        ASSERT_TRUE(director_->IsCameraReady()) << "the director settled after its start";
    }

    bool Frozen() { return !stick().isjoyStickMove; }
    bool MoveCamLive() { return director_->_moveCamObject->activeSelf(); }
    // Frames until `done`, asserting that the avatar stays frozen meanwhile, apart from at most the one
    // frame between two moves.
    int FramesFrozenUntil(const std::function<bool()>& done, int maxFrames) {
        int freeFrames = 0;
        for (int frame = 0; frame < maxFrames; ++frame) {
            // The condition is tested before a frame is run, so one that already holds returns 0.
            // If it never holds, the test fails and maxFrames is returned.
            if (done()) {
                return frame;
            }
            engine().RunFrames(1);
            // The frame in which the condition comes true is not counted as free, because the
            // avatar may rightly be released in it.
            freeFrames += Frozen() || done() ? 0 : 1;
            EXPECT_LE(freeFrames, 1) << "the avatar was free at frame " << frame;
        }
        ADD_FAILURE() << "the wait ran out";
        return maxFrames;
    }

    platform::Ref<CameraManager> director_;
    platform::Ref<platform::Transform> target_;
};

TEST_F(CameraManagerTest, TwoMovesAskedInOneFrameRunInTurnWithTheAvatarFrozenThroughout) {
    int done = 0;
    director_->MoveCamToTarget(target_.Get(), 0.5f, [&done] { ++done; });
    director_->MoveCamToTarget(target_.Get(), 0.5f, [&done] { ++done; });
    engine().RunFrames(2);
    EXPECT_EQ(director_->_state, State::MoveToTarget);
    EXPECT_TRUE(MoveCamLive());
    EXPECT_EQ(director_->_moveCam->follow(), target_.Get());

    const int firstEnd = FramesFrozenUntil([&done] { return done == 1; }, 60);
    // 0.5 s is 30 frames, part of which the two frames above have already used.
    EXPECT_NEAR(firstEnd, 29, 3) << "the first move holds its duration";
    const int secondEnd = FramesFrozenUntil([&done] { return done == 2; }, 200);
    // 60 frames of settling and 30 of holding make 90, counted from the first move's callback.
    EXPECT_NEAR(secondEnd, 90, 3) << "the second starts after the first's 1 s settle and holds 0.5 s";
    FramesFrozenUntil([this] { return director_->IsCameraReady(); }, 80);
    engine().RunFrames(2);
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(MoveCamLive());
}

TEST_F(CameraManagerTest, AMoveQueuedDuringAWaitStartsASecondAfterTheRelease) {
    bool opened = false;
    bool moved = false;
    director_->SetCamToWaitTarget(target_.Get(), [&opened] { opened = true; });
    engine().RunFrames(1);
    EXPECT_TRUE(opened) << "the wait runs its action at once";
    director_->MoveCamToTarget(target_.Get(), 0.1f, [&moved] { moved = true; });
    // Three seconds is far more than the 0.1 s move would need, so only the wait can be holding it
    // back.
    engine().RunFrames(180);
    EXPECT_EQ(director_->_state, State::Wait);
    EXPECT_FALSE(moved) << "the wait holds the queue";

    bool released = false;
    director_->ReleaseWaitCam([&released] { released = true; });
    EXPECT_TRUE(released);
    engine().RunFrames(55);
    EXPECT_EQ(director_->_state, State::Wait) << "the settle keeps the state for 1 s";
    // 55 of the 60 settling frames have passed; the remaining 5 and the 6 frames of the 0.1 s move
    // make 11.
    EXPECT_NEAR(FramesFrozenUntil([&moved] { return moved; }, 40), 11, 3)
        << "1 s after the release, then 0.1 s";
}

TEST_F(CameraManagerTest, ReleaseOutsideAWaitRunsNothing) {
    bool ran = false;
    director_->ReleaseWaitCam([&ran] { ran = true; });
    // The callback is dropped, not kept for a later wait.
    EXPECT_FALSE(ran);
    EXPECT_TRUE(director_->IsCameraReady());
}

// Queuing the second wait would deadlock, since the first ends only on a release. It takes over
// the running wait instead, and one release ends both.
TEST_F(CameraManagerTest, ASecondWaitWhileAWaitHoldsRetargetsAtOnce) {
    platform::Transform* other = &platform::GameObject::Create("Other")->transform();
    int actions = 0;
    director_->SetCamToWaitTarget(target_.Get(), [&actions] { ++actions; });
    engine().RunFrames(2);
    director_->SetCamToWaitTarget(other, [&actions] { ++actions; });
    engine().RunFrames(2);
    EXPECT_EQ(actions, 2) << "the second wait did not queue behind the first";
    EXPECT_EQ(director_->_moveCam->follow(), other);
    director_->ReleaseWaitCam();
    ASSERT_TRUE(engine().RunUntil(90, [this] { return director_->IsCameraReady(); }));
}

TEST_F(CameraManagerTest, AOnePointPathJumpsHoldsAndReturnsAndAnEmptyOneNeverCompletes) {
    platform::Transform* point = &platform::GameObject::Create("Point")->transform();
    point->set_position({3, 4, 5});
    bool emptyDone = false;
    // An empty path must not block the queue either: the path asked for right after it is already
    // running two frames later.
    director_->MoveCamAlongPath({}, 0.5f, 0.5f, [&emptyDone] { emptyDone = true; });
    bool done = false;
    const std::array<platform::Transform*, 1> path{point};
    director_->MoveCamAlongPath(path, 0.5f, 0.5f, [&done] { done = true; });
    engine().RunFrames(2);
    EXPECT_EQ(director_->_state, State::Routine);
    EXPECT_EQ(director_->_moveCam->transform().position(), Vector3(3, 4, 5));
    ASSERT_TRUE(engine().RunUntil(60, [&done] { return done; })) << "waited for the one-point path";
    EXPECT_FALSE(emptyDone);
}

TEST_F(CameraManagerTest, AZoomResetAtTheOriginalOffsetStillTakesATenthOfASecond) {
    director_->ZoomReset();
    // The flag is raised by the request itself, while the state changes only when the queue
    // reaches it a frame later.
    EXPECT_TRUE(director_->IsZoomProcessing);
    engine().RunFrames(1);
    EXPECT_EQ(director_->_state, State::ZoomReset);
    const int frames = FramesFrozenUntil([this] { return director_->IsCameraReady(); }, 30);
    // There is no distance to cover, yet the reset still lasts 0.1 s, which is 6 frames.
    EXPECT_NEAR(frames, 6, 1);
    EXPECT_FALSE(director_->IsZoomProcessing);
    EXPECT_EQ(director_->_playerFollowCam->followOffset(), Vector3(0, 8, -8));
}

TEST_F(CameraManagerTest, AFullZoomOutBacksOffAlongTheFollowCameraForward) {
    director_->ZoomOut();
    ASSERT_TRUE(engine().RunUntil(60, [this] { return !director_->IsZoomProcessing; }));
    // The camera looks along +z, so backing off 10 units turns z from -8 into -18 and leaves the
    // height alone.
    EXPECT_EQ(director_->_playerFollowCam->followOffset(), Vector3(0, 8, -18));
    // The duration scales with distance: 5 units are half of the full 10, so half of 0.5 s is
    // left.
    EXPECT_FLOAT_EQ(director_->ZoomDuration({0, 8, -8}, {0, 8, -13}, 0.5f), 0.25f);
}

TEST_F(CameraManagerTest, RegainingFocusQueuesAZoomReset) {
    director_->OnApplicationFocus(false);
    EXPECT_FALSE(director_->IsZoomProcessing);
    director_->OnApplicationFocus(true);
    EXPECT_TRUE(director_->IsZoomProcessing);
}

TEST_F(CameraManagerTest, AViewPointParksTheCameraAndAMissingOneStillQueuesAnEmptyWait) {
    auto* points = platform::GameObject::Create("Facility")->AddComponent<TALMERIX::DynamicViewpoint>();
    points->Lv1_ViewPoint = {target_};
    platform::Ref<platform::Transform> viewPoint;
    points->DynamicViewPointChange(1, 0, viewPoint);
    EXPECT_EQ(viewPoint.Get(), target_.Get());
    engine().RunFrames(2);
    EXPECT_EQ(director_->_state, State::Wait);
    EXPECT_EQ(director_->_moveCam->follow(), target_.Get());

    // The recorder starts after the valid change, so the one error belongs to the request for
    // level 3, which has no points. That request clears the output reference and still reaches the
    // director as a wait on nothing.
    platform::testing::LogRecorder log;
    points->DynamicViewPointChange(3, 0, viewPoint);
    EXPECT_EQ(viewPoint.Get(), nullptr);
    EXPECT_EQ(log.count(platform::LogType::Error), 1);
    engine().RunFrames(2);
    EXPECT_EQ(director_->_moveCam->follow(), nullptr) << "the empty wait took over the parked camera";
    director_->ReleaseWaitCam();
}

}  // namespace
