/*
 * Builds tweens of a transform's position, rotation or scale, or of a color, and hands them to
 * UpdateService to run. The Tween and Loop calls differ in target, end points and how the timing
 * is given. A Make function checks the target and fixes the start and end values, Quick or the
 * caller supplies the Params, and Start wraps both in a TweenJob, registers it and returns the
 * token. Make throws before Start is entered, so a null target leaves nothing registered. The
 * functions share no changing state, just the constant clock table and exception objects.
 */
#include "framework/util/tween/TweenUtil.h"

#include <cmath>
#include <utility>

#include "framework/util/tween/ColorJob.h"
#include "framework/util/tween/TransformRotationJob.h"
#include "framework/util/tween/TransformVectorJob.h"
#include "framework/util/tween/TweenJob.h"
#include "framework/util/tween/UpdateService.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace Orrivane::Util {

namespace {

// A live sprite renderer or graphic, else Except_ToNull.
template <typename T>
T& LiveColorTarget(const platform::Ref<T>& to) {
    // The test has to come before the dereference, because callers go straight on to read color()
    // or to take the address of the result.
    if (!to) {
        throw TweenUtil::Except_ToNull;
    }
    return *to;
}

}  // namespace

// The entries stand in the numeric order of TweenTimeType, so the enum's value fits as an index:
// FixedScale is 2, and entry 2 is fixedTimeAsDouble. A clock added or moved on one side needs the
// same change on the other.
const std::array<TweenParams::Clock, 5> TweenUtil::TIME = {
    &platform::Time::timeAsDouble,
    &platform::Time::unscaledTimeAsDouble,
    &platform::Time::fixedTimeAsDouble,
    &platform::Time::fixedUnscaledTimeAsDouble,
    &platform::Time::realtimeSinceStartupAsDouble,
};

// These objects are built once and shared. A throw copies its operand, so a handler gets its own
// std::invalid_argument and the shared object stays as it is.
const std::invalid_argument TweenUtil::Except_JobNull("TweenUtil : job is null");
const std::invalid_argument TweenUtil::Except_ToNull("TweenUtil : to is null");
// Kept apart from Except_ToNull so that the message tells which of two components was missing; the
// exception type is the same for both.
const std::invalid_argument TweenUtil::Except_FromNull("TweenUtil : form is null");
const std::invalid_argument TweenUtil::Except_InterpolateNull("TweenUtil : interpolate is null");

float TweenUtil::Yoyo(float t) {
    return 1.0f - std::fabs(t + t - 1.0f);
}

// Gives the position within the current round as a share of its length: t 7.5 with length 2 leaves
// a remainder of 1.5 and answers 0.75. An exact multiple answers 0, not 1. The remainder takes the
// sign of t, so -0.5 with length 2 answers -0.25. A length of 0 gives NaN. The arithmetic stays in
// double and narrows last, so a large clock value loses no precision before the division.
float TweenUtil::Repeat(double t, double length) {
    return static_cast<float>(std::fmod(t, length) / length);
}

// The short form for a caller's own job: it runs on the Scale clock from now. A null job is caught
// by the overload it forwards to.
TweenUtil::Token TweenUtil::TweenManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration,
                                        DoneCallback doneCallback) {
    return TweenManual(std::move(job), Quick(isYoyo, secDuration), std::move(doneCallback));
}

// Entry for jobs made outside this class. The Make functions never answer null, so the job check
// stands here and in LoopManual rather than in Start.
TweenUtil::Token TweenUtil::TweenManual(std::shared_ptr<ITweenJob> job, Params args,
                                        DoneCallback doneCallback) {
    if (!job) {
        throw Except_JobNull;
    }
    return Start(std::move(job), std::move(args), false, std::move(doneCallback));
}

// Same as the short TweenManual, but the duration must be above 0, or Start throws.
TweenUtil::Token TweenUtil::LoopManual(std::shared_ptr<ITweenJob> job, bool isYoyo, float secDuration,
                                       DoneCallback doneCallback) {
    return LoopManual(std::move(job), Quick(isYoyo, secDuration), std::move(doneCallback));
}

// Unlike the typed Loop calls, which pass an empty callback, this one hands the caller's callback
// on to UpdateService. The job is tested first, so a null job together with a zero duration
// reports the null job.
TweenUtil::Token TweenUtil::LoopManual(std::shared_ptr<ITweenJob> job, Params args,
                                       DoneCallback doneCallback) {
    if (!job) {
        throw Except_JobNull;
    }
    return Start(std::move(job), std::move(args), true, std::move(doneCallback));
}

// Supplies the timing for the overloads that take just a yoyo flag and a duration. The Scale
// constructor sets the begin to the clock's present reading, so the run counts from this call, and
// no time mapping is set.
TweenUtil::Params TweenUtil::Quick(bool isYoyo, double secDuration) {
    Params args(TimeType::Scale);
    args.isYoyo = isYoyo;
    // Stored as given, even when 0 or negative; Start looks at it for loops alone.
    args.secDuration = secDuration;
    return args;
}

// The single point where tweens are registered, whether the job came from a Make function or from
// the caller. It expects a job that is not null and takes over job, args and callback. The token
// it returns is the caller's means to stop the tween later.
TweenUtil::Token TweenUtil::Start(JobPtr job, Params args, bool isLoop, DoneCallback doneCallback) {
    // A loop's ratio is the remainder over its duration: 0 or less would write NaN into the scene.
    if (isLoop && !(args.secDuration > 0.0)) {
        // Writing the test as a negated "greater than" also catches NaN, which compares false with
        // everything. The throw comes before AddJob, so no key is used up. A single run skips the
        // test, and its duration reaches TweenJob unchanged.
        throw std::invalid_argument("TweenUtil : secDuration must be positive");
    }
    // The clock and begin are copied out first, because args is moved into the TweenJob below and
    // should not be read after that.
    const TimeType timeType = args.timeType;
    const double secBegin = args.secBegin;
    // The loop flag and timing travel inside the TweenJob, while the callback goes to
    // UpdateService separately. The key that comes back is the one TweenToken later uses in
    // ContainsJob and RemoveJob.
    const int key = UpdateService::AddJob(std::make_shared<TweenJob>(isLoop, std::move(job), std::move(args)),
                                          std::move(doneCallback));
    // Clock and begin go along with the key so that a later TweenParams can be made from this
    // token and run on the same clock.
    return Token{key, timeType, secBegin};
}

// Accepts any component and works on the transform it belongs to, so a caller need not fetch the
// Transform first. Throws Except_ToNull for a null target.
platform::Transform& TweenUtil::TransformOfTo(const ComponentRef& to) {
    if (!to) {
        throw Except_ToNull;
    }
    return to->transform();
}

// The counterpart for the component that supplies an end point; it differs from TransformOfTo in
// the exception thrown.
platform::Transform& TweenUtil::TransformOfFrom(const ComponentRef& from) {
    if (!from) {
        throw Except_FromNull;
    }
    return from->transform();
}

// Moves the target to where another component stands. The target is checked first, so if both are
// null the exception names the target.
TweenUtil::JobPtr TweenUtil::MakePosition(ComponentRef to, ComponentRef from) {
    platform::Transform& target = TransformOfTo(to);
    // The position is copied once. If the other component moves while the tween runs, the end
    // point does not follow it.
    const Vector3 end = TransformOfFrom(from).position();
    return std::make_shared<WorldPositionJob>(target, target.position(), end);
}

// The start is the target's world position at the moment of this call, not at the begin time. With
// a begin 2 seconds ahead, movement during those 2 seconds does not change the start value.
TweenUtil::JobPtr TweenUtil::MakePosition(ComponentRef to, Vector3 end) {
    platform::Transform& target = TransformOfTo(to);
    return std::make_shared<WorldPositionJob>(target, target.position(), end);
}

// Both ends come from the caller, so the target's present position is not read.
TweenUtil::JobPtr TweenUtil::MakePosition(ComponentRef to, Vector3 start, Vector3 end) {
    return std::make_shared<WorldPositionJob>(TransformOfTo(to), start, end);
}

// Works in the parent's space: end is compared with localPosition(), so a world position passed
// here would mean a different place for a child whose parent is not at the origin.
TweenUtil::JobPtr TweenUtil::MakeLocalPosition(ComponentRef to, Vector3 end) {
    platform::Transform& target = TransformOfTo(to);
    return std::make_shared<Util::LocalPositionJob>(target, target.localPosition(), end);
}

TweenUtil::JobPtr TweenUtil::MakeLocalPosition(ComponentRef to, Vector3 start, Vector3 end) {
    return std::make_shared<Util::LocalPositionJob>(TransformOfTo(to), start, end);
}

// Turns the target towards another component by reducing the case to a fixed point.
TweenUtil::JobPtr TweenUtil::MakeLookAt(ComponentRef to, ComponentRef from) {
    // Called for its check alone, and the result is dropped. Without it, the argument on the next
    // line would be evaluated first, and two null components would be reported as a null source
    // instead of a null target.
    TransformOfTo(to);
    return MakeLookAt(to, TransformOfFrom(from).position());
}

// Turns the target from its present world rotation to the one facing the given point. The point
// must differ from the target's position, because their difference is the direction.
TweenUtil::JobPtr TweenUtil::MakeLookAt(ComponentRef to, Vector3 from) {
    platform::Transform& target = TransformOfTo(to);
    // A target at (1, 0, 0) and a point at (1, 0, 5) give the direction (0, 0, 5). It is worked
    // out once, so a target that also moves during the tween ends up facing along this first
    // direction, not exactly at the point.
    const Quaternion look = Quaternion::LookRotation(from - target.position(), Vector3::up());
    return std::make_shared<WorldRotationJob>(target, target.rotation(), look);
}

// The point has to be given in the parent's space, since localPosition() is subtracted from it and
// the result becomes a local rotation.
TweenUtil::JobPtr TweenUtil::MakeLocalLookAt(ComponentRef to, Vector3 from) {
    platform::Transform& target = TransformOfTo(to);
    // With a local position of (0, 0, 2) and a point at (0, 0, 5) the direction is (0, 0, 3). The
    // up vector is likewise taken in the parent's space here.
    const Quaternion look = Quaternion::LookRotation(from - target.localPosition(), Vector3::up());
    return std::make_shared<Util::LocalRotationJob>(target, target.localRotation(), look);
}

// Passes Euler angles to the job for both ends. The Vector3 or Quaternion type of the argument
// picks the overload, and through it the form in which the job receives the rotation.
TweenUtil::JobPtr TweenUtil::MakeRotation(ComponentRef to, Vector3 end) {
    platform::Transform& target = TransformOfTo(to);
    return std::make_shared<WorldRotationJob>(target, target.eulerAngles(), end);
}

TweenUtil::JobPtr TweenUtil::MakeRotation(ComponentRef to, Vector3 start, Vector3 end) {
    return std::make_shared<WorldRotationJob>(TransformOfTo(to), start, end);
}

// Start and end both stay quaternions, with no detour through Euler angles.
TweenUtil::JobPtr TweenUtil::MakeRotation(ComponentRef to, Quaternion end) {
    platform::Transform& target = TransformOfTo(to);
    return std::make_shared<WorldRotationJob>(target, target.rotation(), end);
}

TweenUtil::JobPtr TweenUtil::MakeRotation(ComponentRef to, Quaternion start, Quaternion end) {
    return std::make_shared<WorldRotationJob>(TransformOfTo(to), start, end);
}

// The start is read with localEulerAngles(), to match an end given as angles relative to the
// parent. Mixing in eulerAngles() would give a wrong start for a child of a turned parent.
TweenUtil::JobPtr TweenUtil::MakeLocalRotation(ComponentRef to, Vector3 end) {
    platform::Transform& target = TransformOfTo(to);
    return std::make_shared<Util::LocalRotationJob>(target, target.localEulerAngles(), end);
}

TweenUtil::JobPtr TweenUtil::MakeLocalRotation(ComponentRef to, Vector3 start, Vector3 end) {
    return std::make_shared<Util::LocalRotationJob>(TransformOfTo(to), start, end);
}

// Same pairing for quaternions: localRotation() supplies the start, so end must be relative to the
// parent too.
TweenUtil::JobPtr TweenUtil::MakeLocalRotation(ComponentRef to, Quaternion end) {
    platform::Transform& target = TransformOfTo(to);
    return std::make_shared<Util::LocalRotationJob>(target, target.localRotation(), end);
}

TweenUtil::JobPtr TweenUtil::MakeLocalRotation(ComponentRef to, Quaternion start, Quaternion end) {
    return std::make_shared<Util::LocalRotationJob>(TransformOfTo(to), start, end);
}

// Scale exists here in local form alone, so end is a factor relative to the parent, and the start
// is the localScale() of this moment.
TweenUtil::JobPtr TweenUtil::MakeScale(ComponentRef to, Vector3 end) {
    platform::Transform& target = TransformOfTo(to);
    return std::make_shared<Util::ScaleJob>(target, target.localScale(), end);
}

TweenUtil::JobPtr TweenUtil::MakeScale(ComponentRef to, Vector3 start, Vector3 end) {
    return std::make_shared<Util::ScaleJob>(TransformOfTo(to), start, end);
}

// Checks the material itself instead of leaving it to the overload below, because to->color() is
// evaluated before that overload is entered.
TweenUtil::JobPtr TweenUtil::MakeColor(const MaterialPtr& to, Color end) {
    if (!to) {
        throw Except_ToNull;
    }
    return MakeColor(to, to->color(), end);
}

// The check is needed here too, since callers with an explicit start color come in directly. The
// job receives the material pointer itself, while the sprite and graphic jobs are given a raw
// address.
TweenUtil::JobPtr TweenUtil::MakeColor(const MaterialPtr& to, Color start, Color end) {
    if (!to) {
        throw Except_ToNull;
    }
    return std::make_shared<MaterialColorJob>(to, start, end);
}

// Reads the present color as the start, then forwards. The reference is tested here and again in
// the overload, which also serves callers that give their own start.
TweenUtil::JobPtr TweenUtil::MakeColor(SpriteRef to, Color end) {
    return MakeColor(to, LiveColorTarget(to).color(), end);
}

// LiveColorTarget throws before the address is taken, so the job is not built from a null
// renderer.
TweenUtil::JobPtr TweenUtil::MakeColor(SpriteRef to, Color start, Color end) {
    return std::make_shared<SpriteColorJob>(&LiveColorTarget(to), start, end);
}

// Follows the sprite version step by step for graphics: the color shown now becomes the start.
TweenUtil::JobPtr TweenUtil::MakeColor(GraphicRef to, Color end) {
    return MakeColor(to, LiveColorTarget(to).color(), end);
}

TweenUtil::JobPtr TweenUtil::MakeColor(GraphicRef to, Color start, Color end) {
    return std::make_shared<GraphicColorJob>(&LiveColorTarget(to), start, end);
}

// The Make and Quick arguments may be evaluated in either order, but both finish before Start
// runs. A throw from MakePosition therefore ends the call with no tween added and no callback
// kept.
TweenUtil::Token TweenUtil::TweenPosition(ComponentRef to, ComponentRef from, bool isYoyo, double secDuration,
                                          DoneCallback doneCallback) {
    return Start(MakePosition(to, from), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

// The begin in args is used as it stands and is not reset to now. Params made when the clock read
// 10 and passed in at 12 still begin at 10; SetBeginNow answers a copy with a fresh begin.
TweenUtil::Token TweenUtil::TweenPosition(ComponentRef to, ComponentRef from, Params args,
                                          DoneCallback doneCallback) {
    return Start(MakePosition(to, from), std::move(args), false, std::move(doneCallback));
}

// A null component is reported before a bad duration, because MakePosition runs before Start's
// test.
TweenUtil::Token TweenUtil::LoopPosition(ComponentRef to, ComponentRef from, bool isYoyo,
                                         double secDuration) {
    return Start(MakePosition(to, from), Quick(isYoyo, secDuration), true, {});
}

// A default Params has secDuration 0, which Start refuses for a loop, so the caller must set it
// first.
TweenUtil::Token TweenUtil::LoopPosition(ComponentRef to, ComponentRef from, Params args) {
    return Start(MakePosition(to, from), std::move(args), true, {});
}

// Repeating this call in the middle of a move starts from wherever the target is by then. Nothing
// in this function ends an earlier tween on the same target; the caller does that through the
// earlier token's Stop.
TweenUtil::Token TweenUtil::TweenPosition(ComponentRef to, Vector3 end, bool isYoyo, double secDuration,
                                          DoneCallback doneCallback) {
    return Start(MakePosition(to, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenPosition(ComponentRef to, Vector3 end, Params args,
                                          DoneCallback doneCallback) {
    return Start(MakePosition(to, end), std::move(args), false, std::move(doneCallback));
}

// There is no callback to report an end, so a caller that wants to finish the loop should keep the
// token.
TweenUtil::Token TweenUtil::LoopPosition(ComponentRef to, Vector3 end, bool isYoyo, double secDuration) {
    return Start(MakePosition(to, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopPosition(ComponentRef to, Vector3 end, Params args) {
    return Start(MakePosition(to, end), std::move(args), true, {});
}

// With both ends given, repeated calls run over the same path wherever the target happens to be.
TweenUtil::Token TweenUtil::TweenPosition(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                          double secDuration, DoneCallback doneCallback) {
    return Start(MakePosition(to, start, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

// Suits a begin in the future, because the start value does not depend on where the target was
// when the call was made.
TweenUtil::Token TweenUtil::TweenPosition(ComponentRef to, Vector3 start, Vector3 end, Params args,
                                          DoneCallback doneCallback) {
    return Start(MakePosition(to, start, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopPosition(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                         double secDuration) {
    return Start(MakePosition(to, start, end), Quick(isYoyo, secDuration), true, {});
}

// Moving args hands its mapping function on without another copy; args is the function's own, so
// the caller's Params stays intact and can be used again.
TweenUtil::Token TweenUtil::LoopPosition(ComponentRef to, Vector3 start, Vector3 end, Params args) {
    return Start(MakePosition(to, start, end), std::move(args), true, {});
}

// Both ends are relative to the parent, so the path is described in the parent's space and not in
// the world's.
TweenUtil::Token TweenUtil::TweenLocalPosition(ComponentRef to, Vector3 end, bool isYoyo, double secDuration,
                                               DoneCallback doneCallback) {
    return Start(MakeLocalPosition(to, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalPosition(ComponentRef to, Vector3 end, Params args,
                                               DoneCallback doneCallback) {
    return Start(MakeLocalPosition(to, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalPosition(ComponentRef to, Vector3 end, bool isYoyo, double secDuration) {
    return Start(MakeLocalPosition(to, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopLocalPosition(ComponentRef to, Vector3 end, Params args) {
    return Start(MakeLocalPosition(to, end), std::move(args), true, {});
}

// Since start and end are taken as they are, both must already be in the parent's space.
TweenUtil::Token TweenUtil::TweenLocalPosition(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                               double secDuration, DoneCallback doneCallback) {
    return Start(MakeLocalPosition(to, start, end), Quick(isYoyo, secDuration), false,
                 std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalPosition(ComponentRef to, Vector3 start, Vector3 end, Params args,
                                               DoneCallback doneCallback) {
    return Start(MakeLocalPosition(to, start, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalPosition(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                              double secDuration) {
    return Start(MakeLocalPosition(to, start, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopLocalPosition(ComponentRef to, Vector3 start, Vector3 end, Params args) {
    return Start(MakeLocalPosition(to, start, end), std::move(args), true, {});
}

// The facing rotation is fixed during this call, so the target does not track a moving component.
// To follow one, a new tween has to be started.
TweenUtil::Token TweenUtil::TweenLookAt(ComponentRef to, ComponentRef from, bool isYoyo, double secDuration,
                                        DoneCallback doneCallback) {
    return Start(MakeLookAt(to, from), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLookAt(ComponentRef to, ComponentRef from, Params args,
                                        DoneCallback doneCallback) {
    return Start(MakeLookAt(to, from), std::move(args), false, std::move(doneCallback));
}

// The loop repeats between the same two rotations, those found at the call, even when either
// component moves afterwards.
TweenUtil::Token TweenUtil::LoopLookAt(ComponentRef to, ComponentRef from, bool isYoyo, double secDuration) {
    return Start(MakeLookAt(to, from), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopLookAt(ComponentRef to, ComponentRef from, Params args) {
    return Start(MakeLookAt(to, from), std::move(args), true, {});
}

// Takes the point in world space, as its direction is measured from the target's world position.
TweenUtil::Token TweenUtil::TweenLookAt(ComponentRef to, Vector3 from, bool isYoyo, double secDuration,
                                        DoneCallback doneCallback) {
    return Start(MakeLookAt(to, from), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLookAt(ComponentRef to, Vector3 from, Params args,
                                        DoneCallback doneCallback) {
    return Start(MakeLookAt(to, from), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLookAt(ComponentRef to, Vector3 from, bool isYoyo, double secDuration) {
    return Start(MakeLookAt(to, from), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopLookAt(ComponentRef to, Vector3 from, Params args) {
    return Start(MakeLookAt(to, from), std::move(args), true, {});
}

// The same point means different directions here and in TweenLookAt unless the parent's space
// matches the world's, so the two are not interchangeable for a child object.
TweenUtil::Token TweenUtil::TweenLocalLookAt(ComponentRef to, Vector3 from, bool isYoyo, double secDuration,
                                             DoneCallback doneCallback) {
    return Start(MakeLocalLookAt(to, from), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalLookAt(ComponentRef to, Vector3 from, Params args,
                                             DoneCallback doneCallback) {
    return Start(MakeLocalLookAt(to, from), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalLookAt(ComponentRef to, Vector3 from, bool isYoyo, double secDuration) {
    return Start(MakeLocalLookAt(to, from), Quick(isYoyo, secDuration), true, {});
}

// The duration must be set in args, and the local facing is worked out before Start tests it.
TweenUtil::Token TweenUtil::LoopLocalLookAt(ComponentRef to, Vector3 from, Params args) {
    return Start(MakeLocalLookAt(to, from), std::move(args), true, {});
}

// The end is a set of world Euler angles, and the start is read in that same form.
TweenUtil::Token TweenUtil::TweenRotation(ComponentRef to, Vector3 end, bool isYoyo, double secDuration,
                                          DoneCallback doneCallback) {
    return Start(MakeRotation(to, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenRotation(ComponentRef to, Vector3 end, Params args,
                                          DoneCallback doneCallback) {
    return Start(MakeRotation(to, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopRotation(ComponentRef to, Vector3 end, bool isYoyo, double secDuration) {
    return Start(MakeRotation(to, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopRotation(ComponentRef to, Vector3 end, Params args) {
    return Start(MakeRotation(to, end), std::move(args), true, {});
}

// The start angles reach the job as given, without being compared with the target's present
// rotation.
TweenUtil::Token TweenUtil::TweenRotation(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                          double secDuration, DoneCallback doneCallback) {
    return Start(MakeRotation(to, start, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenRotation(ComponentRef to, Vector3 start, Vector3 end, Params args,
                                          DoneCallback doneCallback) {
    return Start(MakeRotation(to, start, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopRotation(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                         double secDuration) {
    return Start(MakeRotation(to, start, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopRotation(ComponentRef to, Vector3 start, Vector3 end, Params args) {
    return Start(MakeRotation(to, start, end), std::move(args), true, {});
}

// Chosen when the end is a Quaternion. The start is then read with rotation() instead of
// eulerAngles(), so the job gets two values of one kind.
TweenUtil::Token TweenUtil::TweenRotation(ComponentRef to, Quaternion end, bool isYoyo, double secDuration,
                                          DoneCallback doneCallback) {
    return Start(MakeRotation(to, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenRotation(ComponentRef to, Quaternion end, Params args,
                                          DoneCallback doneCallback) {
    return Start(MakeRotation(to, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopRotation(ComponentRef to, Quaternion end, bool isYoyo, double secDuration) {
    return Start(MakeRotation(to, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopRotation(ComponentRef to, Quaternion end, Params args) {
    return Start(MakeRotation(to, end), std::move(args), true, {});
}

// Start and end must both be quaternions: there is no overload that takes angles for one end and a
// quaternion for the other.
TweenUtil::Token TweenUtil::TweenRotation(ComponentRef to, Quaternion start, Quaternion end, bool isYoyo,
                                          double secDuration, DoneCallback doneCallback) {
    return Start(MakeRotation(to, start, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenRotation(ComponentRef to, Quaternion start, Quaternion end, Params args,
                                          DoneCallback doneCallback) {
    return Start(MakeRotation(to, start, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopRotation(ComponentRef to, Quaternion start, Quaternion end, bool isYoyo,
                                         double secDuration) {
    return Start(MakeRotation(to, start, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopRotation(ComponentRef to, Quaternion start, Quaternion end, Params args) {
    return Start(MakeRotation(to, start, end), std::move(args), true, {});
}

// The angles are relative to the parent, so a parent that is itself turning does not change the
// end value.
TweenUtil::Token TweenUtil::TweenLocalRotation(ComponentRef to, Vector3 end, bool isYoyo, double secDuration,
                                               DoneCallback doneCallback) {
    return Start(MakeLocalRotation(to, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(ComponentRef to, Vector3 end, Params args,
                                               DoneCallback doneCallback) {
    return Start(MakeLocalRotation(to, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalRotation(ComponentRef to, Vector3 end, bool isYoyo, double secDuration) {
    return Start(MakeLocalRotation(to, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopLocalRotation(ComponentRef to, Vector3 end, Params args) {
    return Start(MakeLocalRotation(to, end), std::move(args), true, {});
}

TweenUtil::Token TweenUtil::TweenLocalRotation(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                               double secDuration, DoneCallback doneCallback) {
    return Start(MakeLocalRotation(to, start, end), Quick(isYoyo, secDuration), false,
                 std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(ComponentRef to, Vector3 start, Vector3 end, Params args,
                                               DoneCallback doneCallback) {
    return Start(MakeLocalRotation(to, start, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalRotation(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                              double secDuration) {
    return Start(MakeLocalRotation(to, start, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopLocalRotation(ComponentRef to, Vector3 start, Vector3 end, Params args) {
    return Start(MakeLocalRotation(to, start, end), std::move(args), true, {});
}

// Pairs the given quaternion with localRotation() as read during this call.
TweenUtil::Token TweenUtil::TweenLocalRotation(ComponentRef to, Quaternion end, bool isYoyo,
                                               double secDuration, DoneCallback doneCallback) {
    return Start(MakeLocalRotation(to, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(ComponentRef to, Quaternion end, Params args,
                                               DoneCallback doneCallback) {
    return Start(MakeLocalRotation(to, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalRotation(ComponentRef to, Quaternion end, bool isYoyo,
                                              double secDuration) {
    return Start(MakeLocalRotation(to, end), Quick(isYoyo, secDuration), true, {});
}

// An unset duration is refused by Start, while a wrong target is already refused by
// MakeLocalRotation.
TweenUtil::Token TweenUtil::LoopLocalRotation(ComponentRef to, Quaternion end, Params args) {
    return Start(MakeLocalRotation(to, end), std::move(args), true, {});
}

TweenUtil::Token TweenUtil::TweenLocalRotation(ComponentRef to, Quaternion start, Quaternion end, bool isYoyo,
                                               double secDuration, DoneCallback doneCallback) {
    return Start(MakeLocalRotation(to, start, end), Quick(isYoyo, secDuration), false,
                 std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenLocalRotation(ComponentRef to, Quaternion start, Quaternion end, Params args,
                                               DoneCallback doneCallback) {
    return Start(MakeLocalRotation(to, start, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopLocalRotation(ComponentRef to, Quaternion start, Quaternion end, bool isYoyo,
                                              double secDuration) {
    return Start(MakeLocalRotation(to, start, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopLocalRotation(ComponentRef to, Quaternion start, Quaternion end,
                                              Params args) {
    return Start(MakeLocalRotation(to, start, end), std::move(args), true, {});
}

// Begins at the present local scale, so a call made while another scale tween is halfway picks up
// the halfway size.
TweenUtil::Token TweenUtil::TweenScale(ComponentRef to, Vector3 end, bool isYoyo, double secDuration,
                                       DoneCallback doneCallback) {
    return Start(MakeScale(to, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenScale(ComponentRef to, Vector3 end, Params args, DoneCallback doneCallback) {
    return Start(MakeScale(to, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopScale(ComponentRef to, Vector3 end, bool isYoyo, double secDuration) {
    return Start(MakeScale(to, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopScale(ComponentRef to, Vector3 end, Params args) {
    return Start(MakeScale(to, end), std::move(args), true, {});
}

// A fixed start makes the effect repeatable: a pulse from 1 to 1.2 does not grow when it is
// triggered again before it has finished.
TweenUtil::Token TweenUtil::TweenScale(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                       double secDuration, DoneCallback doneCallback) {
    return Start(MakeScale(to, start, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenScale(ComponentRef to, Vector3 start, Vector3 end, Params args,
                                       DoneCallback doneCallback) {
    return Start(MakeScale(to, start, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopScale(ComponentRef to, Vector3 start, Vector3 end, bool isYoyo,
                                      double secDuration) {
    return Start(MakeScale(to, start, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopScale(ComponentRef to, Vector3 start, Vector3 end, Params args) {
    return Start(MakeScale(to, start, end), std::move(args), true, {});
}

// Tweens the material's own color, so other users of the same material object share the change.
// The start is the color it has at this call.
TweenUtil::Token TweenUtil::TweenColor(const MaterialPtr& to, Color end, bool isYoyo, double secDuration,
                                       DoneCallback doneCallback) {
    return Start(MakeColor(to, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenColor(const MaterialPtr& to, Color end, Params args,
                                       DoneCallback doneCallback) {
    return Start(MakeColor(to, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopColor(const MaterialPtr& to, Color end, bool isYoyo, double secDuration) {
    return Start(MakeColor(to, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopColor(const MaterialPtr& to, Color end, Params args) {
    return Start(MakeColor(to, end), std::move(args), true, {});
}

// Does not read the material's color, but the material must still not be null.
TweenUtil::Token TweenUtil::TweenColor(const MaterialPtr& to, Color start, Color end, bool isYoyo,
                                       double secDuration, DoneCallback doneCallback) {
    return Start(MakeColor(to, start, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenColor(const MaterialPtr& to, Color start, Color end, Params args,
                                       DoneCallback doneCallback) {
    return Start(MakeColor(to, start, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopColor(const MaterialPtr& to, Color start, Color end, bool isYoyo,
                                      double secDuration) {
    return Start(MakeColor(to, start, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopColor(const MaterialPtr& to, Color start, Color end, Params args) {
    return Start(MakeColor(to, start, end), std::move(args), true, {});
}

// Acts on the renderer's color rather than on its material, and begins at the color the renderer
// has now.
TweenUtil::Token TweenUtil::TweenColor(SpriteRef to, Color end, bool isYoyo, double secDuration,
                                       DoneCallback doneCallback) {
    return Start(MakeColor(to, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenColor(SpriteRef to, Color end, Params args, DoneCallback doneCallback) {
    return Start(MakeColor(to, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopColor(SpriteRef to, Color end, bool isYoyo, double secDuration) {
    return Start(MakeColor(to, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopColor(SpriteRef to, Color end, Params args) {
    return Start(MakeColor(to, end), std::move(args), true, {});
}

// Use explicit ends when an earlier color tween may have been stopped midway, since the start
// would otherwise be that in-between color.
TweenUtil::Token TweenUtil::TweenColor(SpriteRef to, Color start, Color end, bool isYoyo, double secDuration,
                                       DoneCallback doneCallback) {
    return Start(MakeColor(to, start, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenColor(SpriteRef to, Color start, Color end, Params args,
                                       DoneCallback doneCallback) {
    return Start(MakeColor(to, start, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopColor(SpriteRef to, Color start, Color end, bool isYoyo, double secDuration) {
    return Start(MakeColor(to, start, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopColor(SpriteRef to, Color start, Color end, Params args) {
    return Start(MakeColor(to, start, end), std::move(args), true, {});
}

// The graphic counterpart of the sprite call. The type of the reference picks the overload, and
// with it the kind of job that is built.
TweenUtil::Token TweenUtil::TweenColor(GraphicRef to, Color end, bool isYoyo, double secDuration,
                                       DoneCallback doneCallback) {
    return Start(MakeColor(to, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenColor(GraphicRef to, Color end, Params args, DoneCallback doneCallback) {
    return Start(MakeColor(to, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopColor(GraphicRef to, Color end, bool isYoyo, double secDuration) {
    return Start(MakeColor(to, end), Quick(isYoyo, secDuration), true, {});
}

TweenUtil::Token TweenUtil::LoopColor(GraphicRef to, Color end, Params args) {
    return Start(MakeColor(to, end), std::move(args), true, {});
}

// A null graphic throws here as well, even though its present color is not needed.
TweenUtil::Token TweenUtil::TweenColor(GraphicRef to, Color start, Color end, bool isYoyo, double secDuration,
                                       DoneCallback doneCallback) {
    return Start(MakeColor(to, start, end), Quick(isYoyo, secDuration), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::TweenColor(GraphicRef to, Color start, Color end, Params args,
                                       DoneCallback doneCallback) {
    return Start(MakeColor(to, start, end), std::move(args), false, std::move(doneCallback));
}

TweenUtil::Token TweenUtil::LoopColor(GraphicRef to, Color start, Color end, bool isYoyo,
                                      double secDuration) {
    return Start(MakeColor(to, start, end), Quick(isYoyo, secDuration), true, {});
}

// Clock, begin, yoyo flag and mapping all come from args, and its duration must be above 0.
TweenUtil::Token TweenUtil::LoopColor(GraphicRef to, Color start, Color end, Params args) {
    return Start(MakeColor(to, start, end), std::move(args), true, {});
}
}  // namespace Orrivane::Util
