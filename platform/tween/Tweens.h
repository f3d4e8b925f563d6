#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/tween/AxisConstraint.h"
#include "platform/tween/PathType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPlugin.h"
#include "platform/tween/ValuePlugin.h"

namespace platform {

// Where tweens are made and found. Every tween plays on the current engine's tween manager, from the
// frame it was made in, reading its start values when it first moves. Tweens of a transform have it as
// their target: they die quietly with it, and Kill(target) finds them.
//
// Who a tween belongs to decides when it ends, always without calls (no OnComplete, no OnKill, no
// sequence callback):
// - its target or its link (SetLink) is destroyed; with LinkBehaviour::KillOnDisable also when the link
//   stops taking part (a behaviour disabled, its object deactivated or returned to its pool). Game code
//   links what it makes to the component that makes it:
//     Tweens::DelayedCall(0.5f, [this] { Open(); }).SetLink(this, LinkBehaviour::KillOnDisable);
// - a sequence ends when its own target or link, or any nested tween's, ends so;
// - a tween or delayed call with neither target nor link belongs to the scene: it ends when the next
//   scene load replaces that scene. Link it to an object that survives loads to keep it.
class Tweens {
public:
    // Any value through a getter and a setter, from what the getter answers at the start to `end`
    // (float, int, Vector2, Vector3, Color or Quaternion). Give it a target with SetTarget.
    template <typename T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration);
    // The alpha of a colour through its getter and setter, leaving red, green and blue as they are.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter, float end,
                         float duration);

    // Moves to a world position.
    static Tween DOMove(Transform& transform, Vector3 to, float duration);
    // Moves to a position in the parent's space.
    static Tween DOLocalMove(Transform& transform, Vector3 to, float duration);
    // Scales to a local scale.
    static Tween DOScale(Transform& transform, Vector3 to, float duration);
    // Scales to the same local scale on every axis.
    static Tween DOScale(Transform& transform, float to, float duration);
    // Turns to world Euler angles.
    static Tween DORotate(Transform& transform, Vector3 euler, float duration,
                          RotateMode mode = RotateMode::Fast);
    // Turns to Euler angles in the parent's space.
    static Tween DOLocalRotate(Transform& transform, Vector3 euler, float duration,
                               RotateMode mode = RotateMode::Fast);
    // Turns to face a world point, freely or only about the vertical axis; the facing is taken now.
    static Tween DOLookAt(Transform& transform, Vector3 towards, float duration,
                          AxisConstraint constraint = AxisConstraint::None, Vector3 up = Vector3::up());
    // Jumps to a world position in `jumps` hops `power` high. Eases linearly unless told otherwise.
    static Tween DOJump(Transform& transform, Vector3 to, float power, int jumps, float duration);
    // Punches the local position by `punch` and swings back to rest, `vibrato` swings with each swing
    // back past the rest point `elasticity` (0..1) as far. Punches and shakes ease linearly.
    static Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);
    // The same on the local scale.
    static Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                              float elasticity = 1.0f);
    // The same on the local Euler angles.
    static Tween DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);
    // Shakes the local position by up to `strength` per axis, `vibrato` jolts a second, each turning up to
    // `randomness` degrees from the reverse of the last, fading out unless told otherwise; ends at rest.
    static Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);
    // The same on the local Euler angles.
    static Tween DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);
    // The same on the local scale.
    static Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                              float randomness = 90.0f, bool fadeOut = true);
    // Moves at constant speed from where the transform stands through world waypoints, in straight
    // segments or a Catmull-Rom curve measured over `resolution` chords a segment.
    static Tween DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                        PathType type = PathType::Linear, int resolution = 10);
    // The same through waypoints in the parent's space.
    static Tween DOLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                             PathType type = PathType::Linear, int resolution = 10);

    // Calls `callback` after `delay` seconds, of real time unless `ignoreTimeScale` is false. Killing it
    // cancels the call.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    // An empty sequence to build.
    static platform::Sequence Sequence();

    // Kills every tween whose target is `target` (completing each first when `complete`); how many.
    static int Kill(const Object& target, bool complete = false);
    // Kills every tween with the id `id`; how many.
    static int Kill(std::string_view id, bool complete = false);
    // Kills every tween; how many.
    static int KillAll(bool complete = false);
    // True while a tween with the target `target` is active.
    static bool IsTweening(const Object& target);
    // How many tweens are active on their own (a sequence counts once, with its nested tweens).
    static int TotalActiveTweens();
    // Room for this many tweens and sequences before the manager's lists grow.
    static void SetTweensCapacity(int tweens, int sequences);

private:
    using Vector3Getter = Vector3 (Transform::*)() const;
    using Vector3Setter = void (Transform::*)(const Vector3&);

    static Tween Start(std::unique_ptr<TweenPlugin> plugin, float duration, Object* target);
    template <typename T>
    static Tween Drive(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(const T&),
                       T end, float duration, typename ValuePlugin<T>::Shape shape = {});
    static Tween Rotate(Transform& transform, Vector3 euler, float duration, RotateMode mode, bool local);
    static Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                      int resolution, bool local);
    static Tween Punch(Transform& transform, Vector3Getter get, Vector3Setter set, Vector3 punch,
                       float duration, int vibrato, float elasticity);
    static Tween Shake(Transform& transform, Vector3Getter get, Vector3Setter set, float duration,
                       Vector3 strength, int vibrato, float randomness, bool fadeOut);
};

template <typename T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
    return Start(std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end), duration,
                 nullptr);
}

template <typename T>
Tween Tweens::Drive(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(const T&),
                    T end, float duration, typename ValuePlugin<T>::Shape shape) {
    // Only called while the transform lives: a tween stops touching its target once the target is dead.
    const Ref<Transform> ref(&transform);
    auto plugin = std::make_unique<ValuePlugin<T>>([ref, get] { return ((*ref).*get)(); },
                                                   [ref, set](const T& value) { ((*ref).*set)(value); }, end,
                                                   std::move(shape));
    return Start(std::move(plugin), duration, &transform);
}

}  // namespace platform
