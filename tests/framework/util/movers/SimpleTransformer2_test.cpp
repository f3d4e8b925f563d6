/*
 * These tests cover timed, immediate, Bezier and shaking changes of a transform handed in by the
 * caller. A request names markers and a curve by key, returns a routine handle and, where one is
 * passed, reports its end through a callback that the fixture counts in done. Time moves only
 * through Tick, RunFrames and RunUntil, so positions can be computed from the frame count: 30
 * frames are half of a one-second move, and 61 are past its end. Midway values are compared with a
 * tolerance, end values exactly, because a finished move must land on the marker itself.
 */
#include "framework/util/movers/SimpleTransformer2.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/loop/Time.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Random.h"
#include "tests/framework/util/movers/MoverSceneFixture.h"

namespace Orrivane::Util::SimpleTF {
namespace {

using platform::Quaternion;
using platform::Vector3;
using platform::testing::LogRecorder;
using testing_support::ExpectNear;
using Option = SimpleTransformer2::EOption;
using Update = SimpleTransformer2::EUpdateOption;

// Lets a test pass flag combinations, and values without any channel, as plain numbers. As the
// tests below show, 1 carries the position and 4 the scale, and 6 changes rotation and scale but
// not position.
Option Bits(int value) {
    return static_cast<Option>(value);
}

// The second transformer of the fixture scene, handed "Target"; every frame is 1/60 s.
class SimpleTransformer2Test : public testing_support::MoverSceneFixture {
protected:
    SimpleTransformer2& tf() { return Mover<SimpleTransformer2>(); }
    // The callback captures the fixture and bumps its counter, so a test can tell a missing call
    // (0) from a repeated one (2).
    SimpleTransformer2::DoneCallback Done() {
        return [this] { ++done; };
    }
    int done = 0;
};

TEST_F(SimpleTransformer2Test, AllChannelsMoveTogetherAndEndExactlyOnTheMarker) {
    // Bits(7) sets all three channels. At half time z is 5 of 10 and the y scale is 2, halfway
    // from 1 to 3.
    const platform::RoutineHandle move = tf().Change(&target(), Bits(7), 1.0f, "B", "linear", Done());
    EXPECT_TRUE(move.IsRunning());
    engine().RunFrames(30);
    ExpectNear(target().position(), {0.0f, 0.0f, 5.0f});
    ExpectNear(target().localScale(), {1.0f, 2.0f, 1.0f});
    engine().RunFrames(31);
    EXPECT_EQ(target().position(), Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_EQ(target().localScale(), Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_EQ(target().rotation(), Find("PoseB").transform().rotation());
    EXPECT_EQ(done, 1);
}

TEST_F(SimpleTransformer2Test, OptionsWithoutAChannelLogTheirNumberAndCallBackAtOnce) {
    // Neither 0 nor 8 contains a channel bit. The caller still gets its callback, inside the call,
    // so code waiting for the end of a move does not hang.
    for (const int option : {0, 8}) {
        LogRecorder log;
        done = 0;
        const platform::RoutineHandle move =
            tf().Change(&target(), Bits(option), 1.0f, "B", "linear", Done());
        EXPECT_FALSE(move.IsRunning());
        EXPECT_EQ(done, 1);
        ASSERT_EQ(log.messages().size(), 1u);
        EXPECT_EQ(
            log.messages()[0].text,
            "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: " + std::to_string(option));
    }
}

TEST_F(SimpleTransformer2Test, OptionNineMovesThePositionOnly) {
    // 9 is 8 + 1: the unknown bit is ignored as long as a known one is set. Marker "C" also has
    // scale 2 and a 90 degree turn, so the unchanged scale and rotation prove that only the
    // position was taken.
    tf().Change(&target(), Bits(9), 0.5f, "C", "linear");
    engine().RunFrames(31);
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(target().localScale(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(target().rotation(), Quaternion::identity());
}

TEST_F(SimpleTransformer2Test, ANonPositiveDurationSnapsAndCallsBackInsideTheCall) {
    // No frame is run here, so both the scale and the callback must come from inside the call.
    tf().Change(&target(), Option::Scale, 0.0f, "C", "linear", Done());
    EXPECT_EQ(target().localScale(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(done, 1);
}

TEST_F(SimpleTransformer2Test, AMovingEndMarkerIsFollowedByChange) {
    tf().Change(&target(), Option::Position, 1.0f, "B", "linear");
    engine().RunFrames(30);
    // The end is read anew each frame while the start stays fixed. At frame 31 the target is
    // therefore on the line from the origin to the new end, at y = 20 * 31 / 60, about 10.33, and
    // the z of 5 reached before is gone.
    Find("PoseB").transform().set_position({0.0f, 20.0f, 0.0f});
    engine().Tick();
    ExpectNear(target().position(),
               Vector3::LerpUnclamped({0.0f, 0.0f, 0.0f}, {0.0f, 20.0f, 0.0f}, 31.0f / 60.0f));
    engine().RunFrames(30);
    EXPECT_EQ(target().position(), Vector3(0.0f, 20.0f, 0.0f));
}

TEST_F(SimpleTransformer2Test, AMovingEndMarkerIsIgnoredByABezierMove) {
    tf().ChangePositionBezier(&target(), Update::Update, 0.5f, "Mid", "B", "linear");
    // The marker moves before the first frame, yet the old end is reached, so a Bezier move takes
    // its points during the call. This is the opposite of Change.
    Find("PoseB").transform().set_position({0.0f, 20.0f, 0.0f});
    engine().RunFrames(31);
    EXPECT_EQ(target().position(), Vector3(0.0f, 0.0f, 10.0f));
}

TEST_F(SimpleTransformer2Test, AnOvershootingCurveOvershootsUnclampedThenSnaps) {
    // The final false switches clamping off: the curve's 1.5 at half time gives 1.5 * 10 = 15. The
    // last step still puts the target on the marker, whatever the curve did on the way.
    tf().Change(&target(), Option::Position, 1.0f, "C", "overshoot", {}, false);
    engine().RunFrames(30);
    ExpectNear(target().position(), {15.0f, 0.0f, 0.0f});
    engine().RunFrames(31);
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(SimpleTransformer2Test, AClampedCurveHoldsAtTheEnds) {
    // Clamping is the default. 5 is position plus scale, and both hold their end values once the
    // curve passes 1.
    tf().Change(&target(), Bits(5), 1.0f, "C", "overshoot");
    engine().RunFrames(30);
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(target().localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(SimpleTransformer2Test, ABeginMarkerPlacesTheTargetOnItAtOnce) {
    // With three strings the first is the begin marker. "L" lies at (101, 2, 3) in world space, so
    // halfway from (0, 0, 10) is (50.5, 1, 6.5). World positions are used here, not local ones.
    tf().Change(&target(), Option::Position, 1.0f, "B", "L", "linear");
    EXPECT_EQ(target().position(), Vector3(0.0f, 0.0f, 10.0f));
    engine().RunFrames(30);
    ExpectNear(target().position(), {50.5f, 1.0f, 6.5f});
}

TEST_F(SimpleTransformer2Test, TheLaterMarkerWithAKeyWins) {
    // Two markers share this key, and the second one at (-5, 0, 0) is taken. SimpleTransformer
    // resolves the same duplicate the other way round.
    tf().ChangeImmediate(&target(), Option::Position, "A");
    EXPECT_EQ(target().position(), Vector3(-5.0f, 0.0f, 0.0f));
    ExpectNear(tf().GetPosition("A"), {-5.0f, 0.0f, 0.0f});
}

TEST_F(SimpleTransformer2Test, GettersAnswerTheMarkerOrZero) {
    // Rotations are answered as Euler angles in degrees.
    ExpectNear(tf().GetRotation("L"), {0.0f, 45.0f, 0.0f});
    ExpectNear(tf().GetScale("B"), {1.0f, 3.0f, 1.0f});
    // An unknown key gives zero, which a caller cannot tell from a marker that really is at zero.
    // GetTransform and GetCurve answer null instead.
    EXPECT_EQ(tf().GetRotation("nothing"), Vector3::zero());
    EXPECT_EQ(tf().GetPosition(""), Vector3::zero());
    EXPECT_EQ(tf().GetTransform("nothing"), nullptr);
    EXPECT_NE(tf().GetCurve("dip"), nullptr);
    EXPECT_EQ(tf().GetCurve("nothing"), nullptr);
}

TEST_F(SimpleTransformer2Test, ImmediateChangesCopyTheChosenChannels) {
    // 6 leaves out the position bit, so the target stays at the origin while scale and rotation
    // are copied at once.
    tf().ChangeImmediate(&target(), Bits(6), "B");
    EXPECT_EQ(target().position(), Vector3::zero());
    EXPECT_EQ(target().localScale(), Vector3(1.0f, 3.0f, 1.0f));
    EXPECT_EQ(target().rotation(), Find("PoseB").transform().rotation());
}

TEST_F(SimpleTransformer2Test, ABezierPassesTheQuadraticPointAndEndsOnTheEnd) {
    int finished = 0;
    // The target starts at the origin, so the start term drops out and the point at t = 0.5 is (5,
    // 5, 2.5). The lambda captures a local by reference, which holds because the move ends before
    // the test does.
    tf().ChangePositionBezier(&target(), Update::Update, 1.0f, "Mid", "C", "linear", [&] { ++finished; });
    engine().RunFrames(30);
    // (1 - t)^2 start + 2 (1 - t) t middle + t^2 end at t = 0.5.
    ExpectNear(target().position(), Vector3(5.0f, 10.0f, 5.0f) * 0.5f + Vector3(10.0f, 0.0f, 0.0f) * 0.25f);
    engine().RunFrames(31);
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(finished, 1);
}

TEST_F(SimpleTransformer2Test, ABezierCurvePastOneOvershootsTheEndThenSnaps) {
    // No clamping applies on this path: t = 1.5 gives (15, -15, -7.5), beyond the end, before the
    // final snap to the marker.
    tf().ChangePositionBezier(&target(), Update::Update, 1.0f, "Mid", "C", "overshoot");
    engine().RunFrames(30);
    // t = 1.5: 0.25 start - 1.5 middle + 2.25 end.
    ExpectNear(target().position(), Vector3(5.0f, 10.0f, 5.0f) * -1.5f + Vector3(10.0f, 0.0f, 0.0f) * 2.25f);
    engine().RunFrames(31);
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(SimpleTransformer2Test, APhysicsSteppedBezierAdvancesOncePerFixedStep) {
    tf().ChangePositionBezier(&target(), Update::FixedUpdate, 0.2f, "Mid", "C", "linear");
    // Progress is measured on the fixed clock, so the test waits for fixed time rather than
    // counting frames. Half of 0.2 s is 0.1, where t is 0.5.
    const double begin = platform::Time::fixedTimeAsDouble();
    // The small slack stops a rounding error in the summed fixed time from demanding one step
    // more, which would carry the target past the midpoint.
    engine().RunUntil(100, [&] { return platform::Time::fixedTimeAsDouble() >= begin + 0.1 - 1e-6; });
    ExpectNear(target().position(), Vector3(5.0f, 10.0f, 5.0f) * 0.5f + Vector3(10.0f, 0.0f, 0.0f) * 0.25f);
    // Waits beyond the full 0.2 s so that the final snap has happened.
    engine().RunUntil(100, [&] { return platform::Time::fixedTimeAsDouble() >= begin + 0.24; });
    EXPECT_EQ(target().position(), Vector3(10.0f, 0.0f, 0.0f));
}

TEST_F(SimpleTransformer2Test, RangesJitterEachPointWithinHalfTheirRange) {
    // The same seed before both calls makes them comparable. With zero ranges the second must land
    // exactly where the plain move did.
    platform::Random::Shared().InitState(7);
    tf().ChangePositionBezier(&target(), Update::Update, 0.0f, "Mid", "C", "linear");
    const Vector3 plain = target().position();
    // Moved back to the origin so that equality with plain can only come from the second call.
    target().set_position(Vector3::zero());
    platform::Random::Shared().InitState(7);
    tf().ChangeRangePositionBezier(&target(), Update::Update, 0.0f, "Mid", Vector3::zero(), "C",
                                   Vector3::zero(), "linear");
    EXPECT_EQ(target().position(), plain);
    for (int i = 0; i < 20; ++i) {
        // Each range is a full width centred on the marker: 2 in x allows 10 plus or minus 1, 0 in
        // y allows no change, 6 in z allows plus or minus 3. A zero duration lands on the jittered
        // end inside the call, so the range of the middle point does not show in the result.
        tf().ChangeRangePositionBezier(&target(), Update::Update, 0.0f, "Mid", {4.0f, 4.0f, 4.0f}, "C",
                                       {2.0f, 0.0f, 6.0f}, "linear");
        const Vector3 end = target().position();
        EXPECT_LE(std::fabs(end.x - 10.0f), 1.0f);
        EXPECT_EQ(end.y, 0.0f);
        EXPECT_LE(std::fabs(end.z), 3.0f);
    }
}

TEST_F(SimpleTransformer2Test, AShakeOfOneLegGoesOutOnTheHorizontalAndComesBackToItsOrigin) {
    target().set_position({1.0f, 2.0f, 3.0f});
    // One leg goes out over about one second and the way back takes another. The direction is not
    // fixed by the test, so only the height and the distance are checked: 2 * 59 / 60 is about
    // 1.967.
    tf().Shake(&target(), 1.0f, 1, 2.0f, 0.5f, true);
    engine().RunFrames(60);
    const Vector3 out = target().position();
    EXPECT_NEAR(out.y, 2.0f, 1e-5f);
    EXPECT_NEAR((out - Vector3(1.0f, 2.0f, 3.0f)).magnitude(), 2.0f * 59.0f / 60.0f, 0.05f);
    // After 121 frames in total the target must be exactly on its origin, not merely near it.
    engine().RunFrames(61);
    EXPECT_EQ(target().position(), Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(SimpleTransformer2Test, RepeatedShakesDoNotDrift) {
    for (int i = 0; i < 3; ++i) {
        // Each shake takes its origin from where the target stands, so any offset left by one
        // round would be carried into the next. The exact comparison after three rounds would
        // reveal it.
        tf().Shake(&target(), 0.3f, 3, 1.0f, 0.5f, false);
        engine().RunFrames(50);
    }
    EXPECT_EQ(target().position(), Vector3::zero());
}

TEST_F(SimpleTransformer2Test, ShakesWithoutLegsOrRatioDoNothing) {
    LogRecorder log;
    // A leg count of zero or below is a silent no-op, while a ratio of zero is reported as an
    // error below.
    tf().Shake(&target(), 1.0f, 0, 1.0f, 0.5f, true);
    tf().Shake(&target(), 1.0f, -2, 1.0f, 0.5f, true);
    EXPECT_EQ(log.messages().size(), 0u);
    tf().Shake(&target(), 1.0f, 2, 1.0f, 0.0f, true);
    ASSERT_EQ(log.messages().size(), 1u);
    // Searching backwards from index 0 can only match at the very start, so this checks the prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(log.messages()[0].text.rfind("[SimpleTransformer2.Shake] ", 0), 0u);
    engine().RunFrames(10);
    EXPECT_EQ(target().position(), Vector3::zero());
}

TEST_F(SimpleTransformer2Test, TheLargeRangeGrowsByTheRatioPerLeg) {
    // The range is multiplied by the ratio once per leg: 2 * 0.5 * 0.5 * 0.5 = 0.25. With a ratio
    // below 1 it shrinks, and counts of zero or below return the starting range unchanged.
    EXPECT_FLOAT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2.0f, 0.5f, 3), 0.25f);
    EXPECT_FLOAT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2.0f, 0.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2.0f, 0.5f, -1), 2.0f);
}

// One failed request per check, in the order the checks run.
struct FailCase {
    // Printed when an expectation fails, since all cases run inside one test.
    const char* name;
    // Receives the transformer, a valid target and the counting callback. A case that tests a
    // missing target ignores the second argument and passes null itself.
    std::function<platform::RoutineHandle(SimpleTransformer2&, platform::Transform*,
                                          SimpleTransformer2::DoneCallback)>
        request;
    // The complete expected log text, including the key where the check reports one.
    std::string message;
};

TEST_F(SimpleTransformer2Test, FailedRequestsLogTheirCheckAndStillCallBack) {
    const std::vector<FailCase> cases = {
        {"no target",
         [](auto& t, auto*, auto d) { return t.Change(nullptr, Option::Position, 1.0f, "C", "linear", d); },
         "[SimpleTransformer2.Change] 타겟을 찾을 수 없습니다."},
        {"empty begin",
         [](auto& t, auto* g, auto d) { return t.Change(g, Option::Position, 1.0f, "", "C", "linear", d); },
         "[SimpleTransformer2.Change] 시작 정보의 키가 없습니다."},
        {"empty end",
         [](auto& t, auto* g, auto d) { return t.Change(g, Option::Position, 1.0f, "", "linear", d); },
         "[SimpleTransformer2.Change] 끝 정보의 키가 없습니다."},
        {"empty curve",
         [](auto& t, auto* g, auto d) { return t.Change(g, Option::Position, 1.0f, "C", "", d); },
         "[SimpleTransformer2.Change] 커브 정보의 키가 없습니다."},
        {"no begin",
         [](auto& t, auto* g, auto d) { return t.Change(g, Option::Position, 1.0f, "Q", "C", "linear", d); },
         "[SimpleTransformer2.Change] 시작 정보를 찾을 수 없습니다. key: Q"},
        {"no end",
         [](auto& t, auto* g, auto d) { return t.Change(g, Option::Position, 1.0f, "Q", "linear", d); },
         "[SimpleTransformer2.Change] 끝 정보를 찾을 수 없습니다. key: Q"},
        {"no curve",
         [](auto& t, auto* g, auto d) { return t.Change(g, Option::Position, 1.0f, "C", "Q", d); },
         "[SimpleTransformer2.Change] 커브 정보를 찾을 수 없습니다. key: Q"},
        {"bezier no target",
         [](auto& t, auto*, auto d) {
             // The Bezier checks log under "ChangeBezier", which is not the name of the method
             // called here.
             return t.ChangePositionBezier(nullptr, Update::Update, 1.0f, "Mid", "C", "linear", d);
         },
         "[SimpleTransformer2.ChangeBezier] 타겟을 찾을 수 없습니다."},
        {"bezier empty middle",
         [](auto& t, auto* g, auto d) {
             return t.ChangePositionBezier(g, Update::Update, 1.0f, "", "C", "linear", d);
         },
         "[SimpleTransformer2.ChangeBezier] 중간 정보의 키가 없습니다."},
        {"bezier no middle",
         [](auto& t, auto* g, auto d) {
             // "Q" is a key that no marker has, so this request passes the check for a missing key
             // and fails at the lookup.
             return t.ChangePositionBezier(g, Update::Update, 1.0f, "Q", "C", "linear", d);
         },
         "[SimpleTransformer2.ChangeBezier] 중간 정보를 찾을 수 없습니다. key: Q"},
        {"bezier no end",
         [](auto& t, auto* g, auto d) {
             return t.ChangePositionBezier(g, Update::Update, 1.0f, "Mid", "Q", "linear", d);
         },
         "[SimpleTransformer2.ChangeBezier] 끝 정보를 찾을 수 없습니다. key: Q"},
        {"bezier no curve",
         [](auto& t, auto* g, auto d) {
             return t.ChangePositionBezier(g, Update::Update, 1.0f, "Mid", "C", "Q", d);
         },
         "[SimpleTransformer2.ChangeBezier] 커브 정보를 찾을 수 없습니다. key: Q"},
    };
    // Each round has its own recorder and a reset counter, so one message and one callback are
    // proven per case and not just in sum.
    for (const FailCase& c : cases) {
        LogRecorder log;
        done = 0;
        EXPECT_FALSE(c.request(tf(), &target(), Done()).IsRunning()) << c.name;
        EXPECT_EQ(done, 1) << c.name;
        ASSERT_EQ(log.messages().size(), 1u) << c.name;
        EXPECT_EQ(log.messages()[0].text, c.message) << c.name;
    }
    // Frames run after all the cases, so a move that was started in spite of its error would show
    // up as a shifted target.
    engine().RunFrames(5);
    EXPECT_EQ(target().position(), Vector3::zero());
}

TEST_F(SimpleTransformer2Test, FailedImmediateChangesLogTheirCheck) {
    LogRecorder log;
    tf().ChangeImmediate(nullptr, Option::Position, "C");
    tf().ChangeImmediate(&target(), Option::Position, "");
    tf().ChangeImmediate(&target(), Option::Position, "Q");
    // Four requests give only three messages: an option without channels is ignored silently here,
    // whereas Change logs it.
    tf().ChangeImmediate(&target(), Bits(0), "C");
    ASSERT_EQ(log.messages().size(), 3u);
    EXPECT_EQ(log.messages()[0].text, "[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.");
    EXPECT_EQ(log.messages()[1].text, "[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
    EXPECT_EQ(log.messages()[2].text,
              "[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: Q");
    EXPECT_EQ(target().position(), Vector3::zero());
}

TEST_F(SimpleTransformer2Test, TheMapsAreBuiltOnceAndDoNotSeeLaterMarkers) {
    platform::GameObject* late = platform::GameObject::Create("Late");
    auto* info = late->AddComponent<SimpleTransformInfo>();
    info->Key = "Late";
    // The marker is complete and listed, but the lookup maps were already filled by the time the
    // fixture's first frame was over. Markers added at run time are therefore not found by key.
    tf()._infos.push_back(info);
    EXPECT_EQ(tf().GetTransform("Late"), nullptr);
}

}  // namespace
}  // namespace Orrivane::Util::SimpleTF
