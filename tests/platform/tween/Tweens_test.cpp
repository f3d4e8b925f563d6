/*
 * Exercises the static entry points that create tweens on transforms and plain values, and those
 * that find, count and kill them. The tweens are kept by the current engine's manager, so a
 * returned handle may be dropped without ending anything. Tests advance time in 1/60 s frames,
 * often to a quarter or half of a tween, where the expected pose can be worked out by hand. The
 * callbacks capture locals by reference, so those must outlive the frames that are run.
 */
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/loop/Engine.h"
#include "platform/tween/TweenManager.h"
#include "tests/platform/runtime/maths/MathTestHelpers.h"
#include "tests/platform/tween/TweenFixture.h"

namespace platform {
namespace {

using TweensTest = TweenFixture;

TEST_F(TweensTest, KillByTargetEndsOnlyThatTargetsTweens) {
    Transform& popup = NewTransform("popup");
    Transform& other = NewTransform("other");
    bool completed = false;
    Tweens::DOScale(popup, 2.0f, 1.0f);
    Tweens::DOMove(popup, {1, 0, 0}, 1.0f).OnComplete([&completed] { completed = true; });
    const Tween untouched = Tweens::DOMove(other, {1, 0, 0}, 1.0f);
    Frames(10);
    EXPECT_TRUE(Tweens::IsTweening(popup));
    EXPECT_EQ(Tweens::Kill(popup), 2);
    EXPECT_FALSE(Tweens::IsTweening(popup));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(untouched.IsActive());
    Tweens::DOMove(popup, {5, 0, 0}, 1.0f).OnComplete([&completed] { completed = true; });
    // No frame has run since this tween was made, yet killing it with completion still moves the
    // popup to its end and makes the call.
    EXPECT_EQ(Tweens::Kill(popup, true), 1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(mathtest::Near(popup.position(), {5, 0, 0}));
}

TEST_F(TweensTest, KillByIdAndKillAll) {
    float value = 0.0f;
    const auto make = [&value] {
        return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f,
                                 1.0f);
    };
    make().SetId("pulse");
    make().SetId("pulse");
    make();
    EXPECT_EQ(Tweens::TotalActiveTweens(), 3);
    EXPECT_EQ(Tweens::Kill("pulse"), 2);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweensTest, EachEngineHasItsOwnTweens) {
    float value = 0.0f;
    Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f);
    {
        // While it exists, this engine is the current one and starts with no tweens. When the
        // scope ends, the calls reach the fixture's engine again, whose tween was neither counted
        // nor killed.
        Engine other;
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
        Tweens::DelayedCall(1.0f, [] {});
        EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    }
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
}

TEST_F(TweensTest, CatmullRomPathPassesItsWaypointsAtConstantSpeed) {
    Transform& visitor = NewTransform();
    const std::vector<Vector3> line{{2, 0, 2}, {4, 1, 0}, {6, 0, 2}, {8, 0, 0}};
    std::vector<Vector3> trail{visitor.position()};
    std::vector<int> reached;
    Tweens::DOPath(visitor, line, 2.0f, PathType::CatmullRom, 10)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { trail.push_back(visitor.position()); })
        .OnWaypointChange([&](int index) {
            // The path begins at the transform's own position, which is reported as index 0, so
            // waypoint n is line[n - 1].
            reached.push_back(index);
            if (index > 0) {
                EXPECT_LT(Vector3::Distance(visitor.position(), line[index - 1]), 0.25f) << index;
            }
        });
    Frames(121);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(mathtest::Near(visitor.position(), line.back()));
    // The first stretch inside the tween serves as the measure. These are straight distances
    // between points on a curve, slightly shorter where it bends, hence the 5 percent.
    const float step = Vector3::Distance(trail[1], trail[2]);
    for (size_t i = 2; i < trail.size(); ++i) {
        EXPECT_NEAR(Vector3::Distance(trail[i - 1], trail[i]), step, step * 0.05f) << i;
    }
}

TEST_F(TweensTest, PathPausedAtAWaypointResumesFromThere) {
    Transform& visitor = NewTransform();
    Sequence ride = Tweens::Sequence();
    ride.Append(Tweens::DOPath(visitor, {{1, 0, 0}, {2, 0, 0}}, 1.0f)
                    .SetEase(Ease::Linear)
                    .OnWaypointChange([&](int i) {
                        // Index 0 is reported as well, for the start, so the test has to pick out
                        // 1. The waypoint is reached at 0.5 s, frame 30; the pause then lasts
                        // another 30 frames, so the ride still stands at frame 50 and moves again
                        // by frame 60. Both lambdas refer to the local handle.
                        if (i == 1) {
                            ride.Pause();
                            Tweens::DelayedCall(0.5f, [&ride] { ride.Play(); });
                        }
                    }));
    Frames(30);
    EXPECT_NEAR(visitor.position().x, 1.0f, 1e-3f);
    Frames(20);
    EXPECT_NEAR(visitor.position().x, 1.0f, 1e-3f);
    EXPECT_FALSE(ride.IsPlaying());
    Frames(10);
    EXPECT_TRUE(ride.IsPlaying());
    Frames(30);
    EXPECT_TRUE(mathtest::Near(visitor.position(), {2, 0, 0}));
}

TEST_F(TweensTest, PathLooksAheadAlongItsWay) {
    Transform& car = NewTransform();
    Tweens::DOPath(car, {{0, 0, 4}, {4, 0, 4}}, 1.0f).SetLookAt(0.01f).SetEase(Ease::Linear);
    // The path is 8 long with its corner halfway, at frame 30. Frame 10 is on the leg along z, and
    // frame 55 is far enough into the leg along x for the turn to be over.
    Frames(10);
    EXPECT_TRUE(mathtest::Near(car.forward(), {0, 0, 1}, 1e-4f));
    Frames(45);
    EXPECT_TRUE(mathtest::Near(car.forward(), {1, 0, 0}, 1e-4f));
}

TEST_F(TweensTest, LookAtTurnsFreelyOrOnlyAboutTheVerticalAxis) {
    Transform& upright = NewTransform("upright");
    Transform& free = NewTransform("free");
    const Vector3 point(3, 3, 3);
    Tweens::DOLookAt(upright, point, 0.1f, AxisConstraint::Y);
    Tweens::DOLookAt(free, point, 0.1f);
    Frames(7);
    // Seen from the origin the point lies at 45 degrees about the vertical axis. The constrained
    // transform takes only that turn and stays level, while the free one also tilts up towards the
    // point.
    EXPECT_TRUE(mathtest::SameRotation(upright.rotation(), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(mathtest::Near(free.forward(), Vector3::Normalize(point), 1e-4f));
}

TEST_F(TweensTest, RotationsTakeTheShortTurnOrEveryDegree) {
    Transform& fast = NewTransform("fast");
    Transform& spinning = NewTransform("spinning");
    Tweens::DORotate(fast, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::DOLocalRotate(spinning, {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(15);
    // 270 degrees is reached the short way, as -90, so a quarter of the time gives -22.5. The
    // other tween covers all 720 degrees and stands at 180; by the short way it would not turn at
    // all, as 720 equals 0.
    EXPECT_TRUE(mathtest::SameRotation(fast.rotation(), Quaternion::Euler(0, -22.5f, 0), 0.01));
    EXPECT_TRUE(mathtest::SameRotation(spinning.localRotation(), Quaternion::Euler(0, 180, 0), 0.01));
    Frames(45);
    EXPECT_TRUE(mathtest::SameRotation(fast.rotation(), Quaternion::Euler(0, 270, 0), 0.01));
}

TEST_F(TweensTest, JumpHopsAndLands) {
    Transform& mascot = NewTransform();
    float highest = 0.0f;
    Tweens::DOJump(mascot, {4, 0, 0}, 2.0f, 2, 1.0f).OnUpdate([&] {
        highest = std::max(highest, mascot.position().y);
    });
    Frames(15);
    // Two hops in one second: frame 15 is the top of the first, a quarter of the way along x at
    // full height, and frame 30 is the landing between them.
    EXPECT_TRUE(mathtest::Near(mascot.position(), {1, 2, 0}, 1e-3f));
    Frames(15);
    EXPECT_NEAR(mascot.position().y, 0.0f, 1e-3f);
    Frames(30);
    EXPECT_TRUE(mathtest::Near(mascot.position(), {4, 0, 0}));
    EXPECT_NEAR(highest, 2.0f, 1e-3f);
}

TEST_F(TweensTest, PunchesAndShakesComeBackToRest) {
    Transform& punched = NewTransform("punched");
    Transform& shaken = NewTransform("shaken");
    punched.set_localScale(Vector3::one());
    shaken.set_localPosition({1, 1, 1});
    float widest = 0.0f;
    float farthest = 0.0f;
    Tweens::DOPunchScale(punched, {0.5f, 0.5f, 0.5f}, 0.5f, 4).OnUpdate([&] {
        widest = std::max(widest, punched.localScale().x);
    });
    Tweens::DOShakePosition(shaken, 0.5f, {0.3f, 0.3f, 0.3f}).OnUpdate([&] {
        farthest = std::max(farthest, Vector3::Distance(shaken.localPosition(), {1, 1, 1}));
    });
    Frames(31);
    EXPECT_GT(widest, 1.3f);
    EXPECT_GT(farthest, 0.1f);
    // Each axis may move by up to 0.3, so the farthest point is a corner of that box, 0.3 times
    // the square root of 3. The lower bounds above prove that both really moved before coming to
    // rest.
    EXPECT_LE(farthest, 0.3f * 1.7321f);
    EXPECT_TRUE(mathtest::Near(punched.localScale(), Vector3::one()));
    EXPECT_TRUE(mathtest::Near(shaken.localPosition(), {1, 1, 1}));
}

TEST_F(TweensTest, ValueTweensOfEachKind) {
    int count = 0;
    Vector2 anchored(0, 0);
    Color tint = Color::black();
    Color faded = Color::red();
    Tweens::To<int>([&] { return count; }, [&](const int& v) { count = v; }, 7, 1.0f).SetEase(Ease::Linear);
    Tweens::To<Vector2>([&] { return anchored; }, [&](const Vector2& v) { anchored = v; }, Vector2(10, -10),
                        1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return tint; }, [&](const Color& v) { tint = v; }, Color::white(), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::ToAlpha([&] { return faded; }, [&](const Color& v) { faded = v; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    Frames(30);
    // Halfway to 7 is 3.5, which is rounded to 4; cutting off the fraction would give 3. The
    // colours below show that black keeps its alpha of 1, and that ToAlpha leaves the red channel
    // alone.
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(mathtest::Near(anchored, {5, -5}, 1e-3f));
    EXPECT_TRUE(mathtest::Near(tint, {0.5f, 0.5f, 0.5f, 1.0f}, 1e-3f));
    EXPECT_TRUE(mathtest::Near(faded, {1, 0, 0, 0.5f}, 1e-3f));
}

TEST_F(TweensTest, DelayedCallsIgnoreTheTimeScaleUnlessToldAndCanBeCancelled) {
    int unscaled = 0;
    int scaled = 0;
    int cancelled = 0;
    Tweens::DelayedCall(0.4f, [&] { ++unscaled; });
    Tweens::DelayedCall(
        0.4f, [&] { ++scaled; }, false);
    Tweens::DelayedCall(0.4f, [&] { ++cancelled; }).Kill();
    Time::set_timeScale(0.0f);
    // 0.4 s is 24 frames, so nothing may come at 23. With the time scale at 0 only the default,
    // unscaled call advances; the one made with false waits until the scale is back at 1.
    Frames(23);
    EXPECT_EQ(unscaled, 0);
    Frames(1);
    EXPECT_EQ(unscaled, 1);
    Time::set_timeScale(1.0f);
    Frames(60);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(TweensTest, TheCapacityAskedForIsKeptByTheEnginesManagerAndNeverNegative) {
    const TweenManager& manager = TweenManager::Current();
    EXPECT_EQ(manager.tweensCapacity(), 0);
    EXPECT_EQ(manager.sequencesCapacity(), 0);
    Tweens::SetTweensCapacity(200, 150);
    EXPECT_EQ(manager.tweensCapacity(), 200);
    EXPECT_EQ(manager.sequencesCapacity(), 150);
    Tweens::SetTweensCapacity(-5, 10);
    // A negative request becomes 0 instead of leaving the earlier 200, and the other value of the
    // same call is still taken.
    EXPECT_EQ(manager.tweensCapacity(), 0);
    EXPECT_EQ(manager.sequencesCapacity(), 10);
}

}  // namespace
}  // namespace platform
