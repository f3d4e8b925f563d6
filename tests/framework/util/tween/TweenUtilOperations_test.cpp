/*
 * Runs the tween operations on real scene objects: positions, scales, rotations, look-ats and
 * colours, as one-shots and as loops. A test starts a tween, steps the engine by a number of
 * frames and reads the object back, so frame counts translate directly into progress. Targets
 * given as components are read when the call is made, and the tween holds on to what it moves
 * without keeping it alive. The tests therefore also cover targets that vanish before or during a
 * tween.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/util/tween/EaseUtil.h"
#include "framework/util/tween/TweenUtil.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ThrownMessage.h"
#include "tests/support/VectorNear.h"

namespace Orrivane::Util {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;
using testing_support::ExpectNear;
using testing_support::ThrownMessage;

// The ready-made operations on a mover object, one frame (1/60 s) at a time.
class TweenUtilOperationsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mover = GameObject::Create("Mover");
        beacon = GameObject::Create("Beacon");
        // Ten units along x gives easy halves, and a direction from the origin that differs from
        // the mover's initial forward.
        beacon->transform().set_position({10.0f, 0.0f, 0.0f});
    }
    Transform& moved() { return mover->transform(); }

    GameObject* mover = nullptr;
    GameObject* beacon = nullptr;
    // Collects the key passed to each completion callback, so both the number of calls and the
    // token they belong to can be checked.
    std::vector<int> done;
};

TEST_F(TweenUtilOperationsTest, APositionTowardsAComponentEndsWhereItStoodAtTheCall) {
    TweenUtil::TweenPosition(&moved(), &beacon->transform(), false, 0.5,
                             [this](int key) { done.push_back(key); });
    // Moved after the call. If the tween followed the live object, the mover would drift towards z
    // = 50.
    beacon->transform().set_position({0.0f, 0.0f, 50.0f});
    // 15 frames are 0.25 s, half of 0.5 s, so x is at 5.
    engine().RunFrames(15);
    ExpectNear(moved().position(), {5.0f, 0.0f, 0.0f});
    // The total is 31 frames, one more than the 30 that make 0.5 s, so rounding in the summed
    // frame times cannot leave the tween just short of its end.
    engine().RunFrames(16);
    ExpectNear(moved().position(), {10.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(TweenUtilOperationsTest, AGivenStartIsAppliedInsideTheCall) {
    TweenUtil::TweenPosition(&moved(), Vector3{1.0f, 2.0f, 3.0f}, Vector3{3.0f, 2.0f, 1.0f}, false, 1.0);
    // No frame has run yet: the start value is written by the call itself, so the object is not
    // drawn once at its old place.
    ExpectNear(moved().position(), {1.0f, 2.0f, 3.0f}, 0.0f);
    TweenUtil::TweenScale(&moved(), Vector3{2.0f, 2.0f, 2.0f}, Vector3{4.0f, 4.0f, 4.0f}, false, 1.0);
    ExpectNear(moved().localScale(), {2.0f, 2.0f, 2.0f}, 0.0f);
}

TEST_F(TweenUtilOperationsTest, LocalPositionsAndScalesFollowTheirOwnChannel) {
    // With false the mover keeps its local values and takes on the parent's offset, which is why
    // its world x is 10 below.
    moved().SetParent(&beacon->transform(), false);
    TweenUtil::TweenLocalPosition(&moved(), Vector3{0.0f, 4.0f, 0.0f}, false, 1.0);
    TweenUtil::TweenScale(&moved(), Vector3{3.0f, 3.0f, 3.0f}, false, 1.0);
    // Half of one second: local y goes from 0 to 2 and scale from 1 to 2. Two tweens on one
    // transform must not disturb each other.
    engine().RunFrames(30);
    ExpectNear(moved().localPosition(), {0.0f, 2.0f, 0.0f});
    ExpectNear(moved().position(), {10.0f, 2.0f, 0.0f});
    ExpectNear(moved().localScale(), {2.0f, 2.0f, 2.0f});
}

TEST_F(TweenUtilOperationsTest, ARotationByAnglesTurnsThePlainDifferenceTheLongWay) {
    moved().set_eulerAngles({0.0f, 350.0f, 0.0f});
    // The angles are subtracted as plain numbers, 10 - 350 = -340. The short way would be +20
    // degrees and would pass through 0 at half time.
    TweenUtil::TweenRotation(&moved(), Vector3{0.0f, 10.0f, 0.0f}, false, 1.0);
    engine().RunFrames(30);
    // Half of -340 degrees from 350: 180.
    ExpectNear(moved().eulerAngles(), {0.0f, 180.0f, 0.0f}, 1e-2f);
    engine().RunFrames(31);
    ExpectNear(moved().eulerAngles(), {0.0f, 10.0f, 0.0f}, 1e-3f);
}

TEST_F(TweenUtilOperationsTest, TwoFullTurnsEndOnTheStartOrientation) {
    // 720 degrees is the same orientation as 0, so blending orientations would show no movement at
    // all. The angles themselves have to be interpolated.
    TweenUtil::TweenLocalRotation(&moved(), Vector3{0.0f, 0.0f, 0.0f}, Vector3{0.0f, 720.0f, 0.0f}, false,
                                  1.0);
    engine().RunFrames(15);
    // A quarter of 720 is 180.
    ExpectNear(moved().localEulerAngles(), {0.0f, 180.0f, 0.0f}, 1e-2f);
    engine().RunFrames(46);
    // Compares orientations rather than Euler angles, since a full turn may read as 0 or as just
    // under 360.
    EXPECT_NEAR(Quaternion::Angle(moved().localRotation(), Quaternion::identity()), 0.0f, 1e-2f);
}

TEST_F(TweenUtilOperationsTest, RotationsSnapToTheExactEnd) {
    const Quaternion end = Quaternion::Euler(30.0f, 60.0f, 10.0f);
    TweenUtil::TweenRotation(&moved(), end, false, 0.5);
    engine().RunFrames(31);
    // Exact equality holds because the last step assigns the given end instead of an interpolated
    // value.
    EXPECT_EQ(moved().rotation(), end);
}

TEST_F(TweenUtilOperationsTest, ALookAtTurnsTowardsWhereTheTargetStood) {
    TweenUtil::TweenLookAt(&moved(), &beacon->transform(), false, 0.5);
    engine().RunFrames(31);
    ExpectNear(moved().forward(), {1.0f, 0.0f, 0.0f});
    // A duration of zero turns the object within the call, so no frame is run before the check.
    TweenUtil::TweenLookAt(&moved(), Vector3{0.0f, 0.0f, -5.0f}, false, 0.0);
    ExpectNear(moved().forward(), {0.0f, 0.0f, -1.0f});
}

TEST_F(TweenUtilOperationsTest, ALocalLookAtWorksInTheParentsSpace) {
    moved().SetParent(&beacon->transform(), false);
    beacon->transform().set_eulerAngles({0.0f, 90.0f, 0.0f});
    // The point lies along the parent's own z axis, so the local rotation stays at identity. The
    // parent's 90 degree turn about y then makes the world forward point along x.
    TweenUtil::TweenLocalLookAt(&moved(), Vector3{0.0f, 0.0f, 3.0f}, false, 0.0);
    EXPECT_NEAR(Quaternion::Angle(moved().localRotation(), Quaternion::identity()), 0.0f, 1e-3f);
    ExpectNear(moved().forward(), {1.0f, 0.0f, 0.0f});
}

TEST_F(TweenUtilOperationsTest, AnOvershootingMappingPassesTheEndAndColoursLeaveTheUnitRange) {
    TweenUtil::Params args(TweenUtil::TimeType::Scale);
    args.secDuration = 1.0;
    // The function table is indexed by the number of the ease type, so its order has to match the
    // enum.
    args.timeModular = EaseUtil::Functions[static_cast<int>(EaseType::BackOut)];
    TweenUtil::TweenPosition(&moved(), Vector3{10.0f, 0.0f, 0.0f}, args);
    auto material = std::make_shared<platform::Material>();
    material->set_color(Color(0.0f, 0.0f, 0.0f, 1.0f));
    TweenUtil::TweenColor(material, Color(1.0f, 1.0f, 1.0f, 1.0f), args);
    // 48 frames are 0.8 s of 1 s, a point at which BackOut is above 1.
    engine().RunFrames(48);
    EXPECT_GT(moved().position().x, 10.0f);
    // Colours are blended without a clamp, so a mapping that overshoots carries a channel past 1.
    EXPECT_GT(material->color().r, 1.0f);
}

TEST_F(TweenUtilOperationsTest, ColoursOfMaterialsSpritesAndGraphicsMoveChannelByChannel) {
    auto material = std::make_shared<platform::Material>();
    auto* sprite = mover->AddComponent<platform::SpriteRenderer>();
    auto* image = beacon->AddComponent<platform::Image>();
    const Color from(0.0f, 0.0f, 0.0f, 0.0f);
    const Color to(1.0f, 0.5f, 0.0f, 1.0f);
    TweenUtil::TweenColor(material, from, to, false, 1.0);
    TweenUtil::TweenColor(sprite, from, to, false, 1.0);
    TweenUtil::TweenColor(image, from, to, false, 1.0);
    engine().RunFrames(30);
    // Half-way between the two colours: r 0.5, g 0.25, a 0.5. The same numbers are expected from
    // all three kinds of target.
    for (const Color& seen : {material->color(), sprite->color(), image->color()}) {
        EXPECT_NEAR(seen.r, 0.5f, 1e-4);
        EXPECT_NEAR(seen.g, 0.25f, 1e-4);
        EXPECT_NEAR(seen.a, 0.5f, 1e-4);
    }
    engine().RunFrames(31);
    EXPECT_EQ(image->color(), to);
}

TEST_F(TweenUtilOperationsTest, AOneShotOfZeroSetsTheEndOrWithYoyoTheStartAndCallsBackInside) {
    TweenUtil::TweenPosition(&moved(), Vector3{1.0f, 0.0f, 0.0f}, Vector3{2.0f, 0.0f, 0.0f}, false, 0.0,
                             [this](int key) { done.push_back(key); });
    // Read before any frame has run, so both the move and the callback happened inside the call.
    ExpectNear(moved().position(), {2.0f, 0.0f, 0.0f}, 0.0f);
    TweenUtil::TweenPosition(&moved(), Vector3{1.0f, 0.0f, 0.0f}, Vector3{2.0f, 0.0f, 0.0f}, true, 0.0,
                             [this](int key) { done.push_back(key); });
    // With the flag set the motion goes there and back, so its final value is the start.
    ExpectNear(moved().position(), {1.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(TweenUtilOperationsTest, ALoopOnADestroyedObjectEndsSilentlyAtTheNextFrame) {
    const TweenUtil::Token token = TweenUtil::LoopScale(&moved(), Vector3{2.0f, 2.0f, 2.0f}, true, 0.5);
    // Destroy takes effect at the end of the frame, so a second frame is needed for the loop to
    // find its object gone.
    platform::Object::Destroy(mover);
    engine().RunFrames(2);
    EXPECT_FALSE(token.IsValid());
}

TEST_F(TweenUtilOperationsTest, AOneShotWhoseTargetDiesStillCallsBack) {
    auto material = std::make_shared<platform::Material>();
    const TweenUtil::Token token = TweenUtil::TweenColor(material, Color(1.0f, 0.0f, 0.0f, 1.0f), false, 1.0,
                                                         [this](int key) { done.push_back(key); });
    // Drops the one owning pointer. If the tween shared ownership, the material would live on and
    // the callback would come after a full second instead of at the next tick.
    material.reset();
    engine().Tick();
    EXPECT_FALSE(token.IsValid());
    // The callback receives the value of the token that the call returned, which lets one handler
    // serve several tweens.
    EXPECT_EQ(done, std::vector<int>{token.Value});
}

TEST_F(TweenUtilOperationsTest, MissingTargetsThrowTheirMessagesAndStartNothing) {
    // A missing object to be changed is reported as "to", a missing target to aim for as "form".
    // Both texts are compared letter by letter.
    EXPECT_EQ(ThrownMessage([] {
                  TweenUtil::TweenPosition(nullptr, Vector3{1.0f, 0.0f, 0.0f}, false, 1.0);
              }),
              "TweenUtil : to is null");
    EXPECT_EQ(
        ThrownMessage([&] { TweenUtil::LoopPosition(&moved(), TweenUtil::ComponentRef(), false, 1.0); }),
        "TweenUtil : form is null");
    EXPECT_EQ(ThrownMessage([] { TweenUtil::TweenColor(TweenUtil::MaterialPtr(), Color(), false, 1.0); }),
              "TweenUtil : to is null");
    // Destroyed at the end of the frame: the handles tell it afterwards.
    const TweenUtil::ComponentRef gone(&beacon->transform());
    // Handles are taken while the beacon still exists, because the case under test is a reference
    // that goes stale later.
    const TweenUtil::SpriteRef goneSprite(beacon->AddComponent<platform::SpriteRenderer>());
    platform::Object::Destroy(beacon);
    // The tick completes the destruction; before it the handles would still count as valid.
    engine().Tick();
    EXPECT_EQ(ThrownMessage([&] { TweenUtil::TweenLookAt(&moved(), gone, false, 1.0); }),
              "TweenUtil : form is null");
    EXPECT_EQ(ThrownMessage([&] {
                  TweenUtil::TweenScale(gone, Vector3{2.0f, 2.0f, 2.0f}, false, 1.0);
              }),
              "TweenUtil : to is null");
    EXPECT_EQ(ThrownMessage([&] { TweenUtil::TweenColor(goneSprite, Color(), false, 1.0); }),
              "TweenUtil : to is null");
    // One more frame gives a wrongly started tween the chance to move something. The mover must
    // still be at rest.
    engine().Tick();
    ExpectNear(moved().position(), Vector3::zero(), 0.0f);
    ExpectNear(moved().eulerAngles(), Vector3::zero(), 0.0f);
}

TEST_F(TweenUtilOperationsTest, ALoopingColourReturnsEveryDuration) {
    auto* sprite = mover->AddComponent<platform::SpriteRenderer>();
    TweenUtil::LoopColor(sprite, Color(0.0f, 0.0f, 0.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), false, 0.5);
    engine().RunFrames(15);
    EXPECT_NEAR(sprite->color().r, 0.5f, 1e-4);
    // 30 frames are one full duration, so the loop is back at the same phase. Without a restart
    // red would have stayed at 1.
    engine().RunFrames(30);
    EXPECT_NEAR(sprite->color().r, 0.5f, 1e-3);
}

}  // namespace
}  // namespace Orrivane::Util
