/*
 * Makes the ready-made tweens and hands them to the current engine's manager. The transform
 * factories pick what to read and write and, where the motion leaves the straight line, a function
 * that shapes the value from start, end and fraction. Start wraps a plugin in a tweener, registers
 * it and returns a handle for further settings. The kill and count calls pass a test over each
 * tween's settings to the same manager.
 */
#include "platform/tween/Tweens.h"

#include <utility>

#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/tween/PathPlugin.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSequence.h"
#include "platform/tween/TweenShapes.h"
#include "platform/tween/Tweener.h"

namespace platform {

Tween Tweens::Start(std::unique_ptr<TweenPlugin> plugin, float duration, Object* target) {
    auto tween = std::make_shared<Tweener>(std::move(plugin));
    tween->settings.duration = duration;
    tween->settings.target = target;
    TweenManager::Current().Add(tween);
    return Tween(tween);
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter, float end,
                      float duration) {
    // Only the alpha of the end colour counts. Red, green and blue are written from the start
    // value at each step, so a change made to them while the tween runs is overwritten.
    auto plugin = std::make_unique<ValuePlugin<Color>>(std::move(getter), std::move(setter),
                                                       Color(0.0f, 0.0f, 0.0f, end),
                                                       [](const Color& from, const Color& to, float ratio) {
                                                           Color color = from;
                                                           color.a = TweenValue::Lerp(from.a, to.a, ratio);
                                                           return color;
                                                       });
    return Start(std::move(plugin), duration, nullptr);
}

Tween Tweens::DOMove(Transform& transform, Vector3 to, float duration) {
    return Drive(transform, &Transform::position, &Transform::set_position, to, duration);
}

Tween Tweens::DOLocalMove(Transform& transform, Vector3 to, float duration) {
    return Drive(transform, &Transform::localPosition, &Transform::set_localPosition, to, duration);
}

Tween Tweens::DOScale(Transform& transform, Vector3 to, float duration) {
    return Drive(transform, &Transform::localScale, &Transform::set_localScale, to, duration);
}

Tween Tweens::DOScale(Transform& transform, float to, float duration) {
    return DOScale(transform, Vector3(to, to, to), duration);
}

Tween Tweens::DORotate(Transform& transform, Vector3 euler, float duration, RotateMode mode) {
    return Rotate(transform, euler, duration, mode, false);
}

Tween Tweens::DOLocalRotate(Transform& transform, Vector3 euler, float duration, RotateMode mode) {
    return Rotate(transform, euler, duration, mode, true);
}

Tween Tweens::Rotate(Transform& transform, Vector3 euler, float duration, RotateMode mode, bool local) {
    // Euler angles are tweened as plain numbers, so 0 to 720 makes two full turns; the quaternions
    // below take the shorter arc, so 0 to 270 turns 90 degrees the other way.
    if (mode == RotateMode::FastBeyond360) {
        return local
                   ? Drive(transform, &Transform::localEulerAngles, &Transform::set_localEulerAngles, euler,
                           duration)
                   : Drive(transform, &Transform::eulerAngles, &Transform::set_eulerAngles, euler, duration);
    }
    const Quaternion end = Quaternion::Euler(euler);
    return local ? Drive(transform, &Transform::localRotation, &Transform::set_localRotation, end, duration)
                 : Drive(transform, &Transform::rotation, &Transform::set_rotation, end, duration);
}

Tween Tweens::DOLookAt(Transform& transform, Vector3 towards, float duration, AxisConstraint constraint,
                       Vector3 up) {
    // Worked out at the call rather than when the tween starts, so neither a moving goal nor a
    // move of the object in between changes the end.
    const Vector3 direction = towards - transform.position();
    Quaternion end = transform.rotation();
    if (constraint == AxisConstraint::Y) {
        // Only the heading changes: the tilt the object has stays.
        const Vector3 euler = end.eulerAngles();
        // A goal straight above or below gives no heading, so the present one is kept.
        if (direction.x != 0.0f || direction.z != 0.0f) {
            // Heading 0 faces +z: a goal along +x gives Atan2(1, 0), which is 90 degrees.
            end =
                Quaternion::Euler(euler.x, Mathf::Atan2(direction.x, direction.z) * Mathf::Rad2Deg, euler.z);
        }
    } else if (direction.sqrMagnitude() > Vector3::kEpsilonNormalSqrt) {
        end = Quaternion::LookRotation(direction, up);
    }
    return Drive(transform, &Transform::rotation, &Transform::set_rotation, end, duration);
}

Tween Tweens::DOJump(Transform& transform, Vector3 to, float power, int jumps, float duration) {
    // The hop is added to the straight line: with power 3 and 2 jumps, the point a quarter of the
    // way along is raised by 3. Linear ease gives each hop equal time.
    return Drive(transform, &Transform::position, &Transform::set_position, to, duration,
                 [power, jumps](const Vector3& from, const Vector3& end, float ratio) {
                     return Vector3::LerpUnclamped(from, end, ratio) +
                            Vector3::up() * (power * TweenShapes::Hop(ratio, jumps));
                 })
        .SetEase(Ease::Linear);
}

Tween Tweens::Punch(Transform& transform, Vector3Getter get, Vector3Setter set, Vector3 punch, float duration,
                    int vibrato, float elasticity) {
    // The end is unused: the shape returns to 0, which brings the value back to its start. With a
    // punch of 10, vibrato 2 and elasticity 0.5, the value is 7.5 out at a quarter of the time and
    // 1.25 past rest at three quarters.
    return Drive(transform, get, set, Vector3::zero(), duration,
                 [punch, vibrato, elasticity](const Vector3& from, const Vector3&, float ratio) {
                     return from + punch * TweenShapes::Punch(ratio, vibrato, elasticity);
                 })
        .SetEase(Ease::Linear);
}

Tween Tweens::DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                              float elasticity) {
    return Punch(transform, &Transform::localPosition, &Transform::set_localPosition, punch, duration,
                 vibrato, elasticity);
}

Tween Tweens::DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                           float elasticity) {
    return Punch(transform, &Transform::localScale, &Transform::set_localScale, punch, duration, vibrato,
                 elasticity);
}

Tween Tweens::DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato,
                              float elasticity) {
    // Works on Euler angles, so the punch is in degrees about each axis.
    return Punch(transform, &Transform::localEulerAngles, &Transform::set_localEulerAngles, punch, duration,
                 vibrato, elasticity);
}

Tween Tweens::Shake(Transform& transform, Vector3Getter get, Vector3Setter set, float duration,
                    Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Drawn once, at the call, so loops replay the same jolts. A duration of 0.5 with vibrato 10
    // makes 6 keys, the first and last of them zero. The generator is shared, so the order in
    // which shakes are made decides which jolts each one gets.
    auto keys = TweenShapes::ShakeKeys(strength, duration, vibrato, randomness, fadeOut,
                                       TweenManager::Current().random());
    return Drive(transform, get, set, Vector3::zero(), duration,
                 [keys = std::move(keys)](const Vector3& from, const Vector3&, float ratio) {
                     return from + TweenShapes::Sample(keys, ratio);
                 })
        .SetEase(Ease::Linear);
}

Tween Tweens::DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                              float randomness, bool fadeOut) {
    return Shake(transform, &Transform::localPosition, &Transform::set_localPosition, duration, strength,
                 vibrato, randomness, fadeOut);
}

Tween Tweens::DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                              float randomness, bool fadeOut) {
    return Shake(transform, &Transform::localEulerAngles, &Transform::set_localEulerAngles, duration,
                 strength, vibrato, randomness, fadeOut);
}

Tween Tweens::DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato,
                           float randomness, bool fadeOut) {
    return Shake(transform, &Transform::localScale, &Transform::set_localScale, duration, strength, vibrato,
                 randomness, fadeOut);
}

Tween Tweens::DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                     int resolution) {
    return Path(transform, std::move(waypoints), duration, type, resolution, false);
}

Tween Tweens::DOLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                          int resolution) {
    return Path(transform, std::move(waypoints), duration, type, resolution, true);
}

Tween Tweens::Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                   int resolution, bool local) {
    // Goes to Start directly, as a path has a plugin of its own. The transform is also the target,
    // so its destruction ends the tween.
    return Start(std::make_unique<PathPlugin>(transform, local, std::move(waypoints), type, resolution),
                 duration, &transform);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // With no plugin nothing is written: the delay serves as the duration, and completion makes
    // the call. A scene load before then drops the call, unless the tween has been given a target
    // or owner.
    return Start(nullptr, delay, nullptr)
        .SetEase(Ease::Linear)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(callback));
}

platform::Sequence Tweens::Sequence() {
    // Registered while still empty: entries have to be added before the manager first steps it, as
    // a started sequence refuses changes.
    auto sequence = std::make_shared<TweenSequence>();
    TweenManager::Current().Add(sequence);
    // Qualified, since a plain Sequence here would name this function.
    return platform::Sequence(sequence);
}

int Tweens::Kill(const Object& target, bool complete) {
    // Only the target is compared; a tween that merely has the object as its link does not match.
    return TweenManager::Current().Kill(
        [&target](const TweenCore& tween) { return tween.settings.target.Get() == &target; }, complete);
}

int Tweens::Kill(std::string_view id, bool complete) {
    return TweenManager::Current().Kill([id](const TweenCore& tween) { return tween.settings.id == id; },
                                        complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Current().Kill([](const TweenCore&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object& target) {
    // Nested tweens are not counted, so an object moved only inside a sequence gives false unless
    // the sequence itself has it as target.
    return TweenManager::Current().Count(
               [&target](const TweenCore& tween) { return tween.settings.target.Get() == &target; }) > 0;
}

int Tweens::TotalActiveTweens() {
    // A sequence counts once, however many tweens it holds.
    return TweenManager::Current().Count([](const TweenCore&) { return true; });
}

void Tweens::SetTweensCapacity(int tweens, int sequences) {
    TweenManager::Current().SetCapacity(tweens, sequences);
}

}  // namespace platform
