/*
 * Shared helpers for amount texts, pooled models, agents and action queues, and above all for item
 * flights written as coroutines. A flight notes the pool's issue number and take-back token before
 * its first wait, moves the item by a tween or by a curve computed each frame, then settles it
 * and, if asked, returns it to the pool. The static cancel flag and the token are read together
 * through Cut, so either one ends a running flight. Items and targets are held as Refs because
 * they may vanish while a flight is suspended.
 */
#include "game/data/helpers/ExtensionMethods.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/sound/Vibration.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/animation/Animator.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathType.h"
#include "platform/tween/Tweens.h"

using platform::Ref;
using platform::Task;
using platform::Transform;
using platform::Vector3;

namespace TALMERIX {

namespace {

Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

// Derivative of Bezier by t, whose direction is the direction of travel. At t = 0 it is 3 * (p1 -
// p0), so it vanishes where those two points coincide.
Vector3 BezierDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                         float t) {
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

}  // namespace

std::string ExtensionMethods::Convert(int amount) {
    // Negative amounts take this branch too, whatever their size: -5000 gives "-5000".
    if (amount < 1000) {
        return std::to_string(amount);
    }
    // Integer division cuts instead of rounding: 1999 gives 1 and 999 / 100 = 9, hence "1.9k", and
    // 1000 gives "1.0k".
    return std::to_string(amount / 1000) + "." + std::to_string(amount % 1000 / 100) + "k";
}

std::string ExtensionMethods::Convert(float amount) {
    // 2 to the power 31 is exact as a float, while the largest int is not. Casting a float outside
    // the int range is undefined, so both ends are tested before the cast.
    constexpr float limit = 2147483648.0f;
    // NaN fails both range comparisons below and would reach the cast, so it is turned into 0
    // first.
    if (std::isnan(amount)) {
        return Convert(0);
    }
    if (amount >= limit) {
        return Convert(std::numeric_limits<int>::max());
    }
    return Convert(amount <= -limit ? std::numeric_limits<int>::min() : static_cast<int>(amount));
}

platform::Animator* ExtensionMethods::WearModel(Transform& wearer, std::string_view key) {
    platform::GameObject* model = ObjectPool::Instance().GetObjectFromPool(key);
    if (model == nullptr) {
        return nullptr;
    }
    model->SetActive(true);
    Transform& placed = model->transform();
    // The parent comes first because the local values below are measured against it; in this order
    // the model ends at the wearer's own origin.
    placed.SetParent(&wearer);
    placed.set_localScale(Vector3::one());
    placed.set_localRotation(platform::Quaternion::identity());
    placed.set_localPosition(Vector3::zero());
    return model->GetComponentInChildren<platform::Animator>(true);
}

bool ExtensionMethods::SetOff(platform::NavMeshAgent* agent, Vector3 destination) {
    if (agent == nullptr || !agent->isActiveAndEnabled()) {
        return false;
    }
    agent->set_isStopped(false);
    agent->SetDestination(destination);
    return true;
}

void ExtensionMethods::RunNextAction(std::deque<std::function<void()>>& queue) {
    if (queue.empty()) {
        return;
    }
    // The action leaves the queue before it runs, so it may itself add to or clear the queue, and
    // one that throws is not run a second time.
    std::function<void()> next = std::move(queue.front());
    queue.pop_front();
    next();
}

Task<void> ExtensionMethods::MoveObject(Transform& moved, Vector3 destination, Transform* _parent,
                                        bool pushToPool, bool player, bool ancher, Vector3 completePos,
                                        bool food) {
    // With neither a holder nor a return to the pool there is no flight: the call ends before any
    // tween or wait.
    if (_parent == nullptr && !pushToPool) {
        moved.set_localPosition(destination);
        moved.SetParent(nullptr);
        co_return;
    }
    const Ref<Transform> item(&moved);
    const Ref<Transform> holder(_parent);
    ObjectPool& pool = ObjectPool::Instance();
    const unsigned issue = pool.IssueOf(moved.gameObject());
    const platform::CancellationToken takeBack = pool.TakeBackToken();

    // `food` is tested first, so food that goes back to the pool still flies for 0.4 s and not 0.1
    // s.
    const float duration = food ? 0.4f : pushToPool ? 0.1f : 0.2f;
    const Vector3 start = moved.position();
    const float distance = Vector3::Distance(start, destination);
    // The middle point lies above the midpoint by half the distance, or by 1 for flights of at
    // most 1 unit: 6 units give a lift of 3, half a unit gives 1.
    const Vector3 middle =
        (start + destination) * 0.5f + Vector3::up() * (distance > 1.0f ? distance / 2.0f : 1.0f);
    // Shared with the tween's callback, so the flag stays valid even if the callback outlives this
    // coroutine. It also tells a finished tween from a killed one, as both stop being active.
    auto landed = std::make_shared<bool>(false);
    platform::Tween flight =
        platform::Tweens::DOPath(moved, {middle, destination}, duration, platform::PathType::CatmullRom, 10);
    flight.SetEase(platform::Ease::Linear).SetLink(&moved.gameObject()).OnComplete([landed] {
        *landed = true;
    });
    // A flight of 0.2 s is completed after 0.14 s, and completing it raises the landed flag.
    if (player) {
        // The avatar does not wait for the tail of a flight: it lands at once after 70 % of it.
        platform::Tweens::DelayedCall(duration * 0.7f, [flight] {
            flight.Complete();
        }).SetLink(&moved.gameObject());
    }
    // The inactive tween is a way out of its own: a tween that ended with its linked object never
    // sets the flag, and the wait would go on.
    co_await platform::Tasks::WaitUntil([&] { return *landed || !flight.IsActive() || Cut(takeBack); });
    if (!*landed || !item) {
        // Cut short by a stage change (the pool takes the item back) or by the item's end.
        flight.Kill();
        co_return;
    }
    Land(moved, holder, destination, ancher, completePos);
    if (pushToPool) {
        GiveBack(item, issue);
    }
}

void ExtensionMethods::Land(Transform& moved, const Ref<Transform>& holder, Vector3 destination, bool ancher,
                            Vector3 completePos) {
    if (!holder) {
        moved.set_position(destination);
        return;
    }
    moved.SetParent(holder.Get());
    // At the pelvis the height is the holder's y less the destination's: 1.0 and 0.75 give 0.25.
    // For other holders the destination's y is used directly as the local height.
    const float height =
        holder->name() == attachPointPelvis ? holder->position().y - destination.y : destination.y;
    moved.set_localPosition(ancher ? completePos : Vector3(0.0f, height, 0.0f));
    moved.set_localRotation(platform::Quaternion::identity());
    Pop(moved, 1.3f);
}

// Draws the shape once, at the call, and leaves the motion to FlyArc. The second control point
// uses the target's position at this moment; afterwards only the curve's end follows the target.
Task<void> ExtensionMethods::MoveInRandomArc(Transform& moved, Transform& target, bool pushToPool) {
    platform::Random& random = platform::Random::Shared();
    const Vector3 start = moved.position();
    const Vector3 right = moved.right();
    const Vector3 up = moved.up();
    const Vector3 forward = moved.forward();
    Arc arc;
    arc.length = random.Range(0.8f, 1.0f);
    const float a = random.Range(-0.25f, 0.25f);
    const float b = random.Range(0.5f, 0.75f);
    const float d = random.Range(-0.25f, 0.25f);
    const float e = random.Range(-0.25f, 0.25f);
    const float f = random.Range(0.25f, 1.0f);
    const float g = random.Range(-0.25f, 0.25f);
    // The factor 4 puts this point 2 to 3 units along the item's own up axis and at most 1 unit to
    // either side, forward or back.
    arc.p1 = start + right * (4.0f * a) + up * (4.0f * b) + forward * (4.0f * d);
    arc.p2 = target.position() + Vector3::up() * 0.5f + right * e + up * f + forward * g;
    arc.lift = 0.5f;
    arc.turn = true;
    return FlyArc(&moved, &target, arc, pushToPool);
}

Task<void> ExtensionMethods::MoveInRandomArcUI(Transform& moved, Transform& target, bool pushToPool) {
    platform::Random& random = platform::Random::Shared();
    Arc arc;
    arc.length = random.Range(0.8f, 1.0f);
    const float a = random.Range(-4.0f, 4.0f);
    const float b = random.Range(-4.0f, 4.0f);
    // Each offset is at most 4 * 50 = 200 units along its axis. The lift stays 0, so the curve
    // ends on the target itself.
    arc.p1 = moved.position() + moved.right() * (50.0f * a) + moved.up() * (50.0f * b);
    arc.p2 = target.position();
    return FlyArc(&moved, &target, arc, pushToPool);
}

// The Refs and the arc are taken by value so that they live in the coroutine across its waits;
// references to a caller's locals could dangle.
Task<void> ExtensionMethods::FlyArc(Ref<Transform> item, Ref<Transform> target, Arc arc, bool pushToPool) {
    ObjectPool& pool = ObjectPool::Instance();
    const unsigned issue = pool.IssueOf(item->gameObject());
    const platform::CancellationToken takeBack = pool.TakeBackToken();
    const Vector3 p0 = item->position();
    for (float clock = 0.0f; clock <= arc.length;) {
        // Checked again after each wait. A cut flight gives its item back even when `pushToPool`
        // is false.
        if (!item || !target || Cut(takeBack)) {
            GiveBack(item, issue);
            co_return;
        }
        const Vector3 p3 = target->position() + Vector3::up() * arc.lift;
        // The clock runs at double speed, so a length of 0.8 to 1.0 lasts about 0.4 to 0.5 s.
        clock += 2.0f * platform::Time::deltaTime();
        // The loop ends only when the clock has passed the length, so the last step is clamped to
        // t = 1 and puts the item exactly on p3.
        const float t = std::clamp(clock / arc.length, 0.0f, 1.0f);
        item->set_position(Bezier(p0, arc.p1, arc.p2, p3, t));
        if (arc.turn) {
            // The tangent is taken at the clock itself, as the arcs have always turned.
            const Vector3 along = BezierDerivative(p0, arc.p1, arc.p2, p3, clock);
            // A tangent close to zero gives no direction to look in, so the item is left unturned
            // then.
            item->set_rotation(along.magnitude() < 0.00001f
                                   ? platform::Quaternion::identity()
                                   : platform::Quaternion::LookRotation(along.normalized()));
        }
        co_await platform::Tasks::NextFrame();
    }
    // The item may have ended, or the flight been cut, during the last wait. The target no longer
    // matters here.
    if (!item || Cut(takeBack)) {
        GiveBack(item, issue);
        co_return;
    }
    Vibration::Vibrate();
    ChaScaleAnim();
    if (pushToPool) {
        GiveBack(item, issue);
    }
}

// The flag stays set until a stage change has refilled the pools, so a flight begun before that
// ends at its first check.
bool ExtensionMethods::Cut(const platform::CancellationToken& takeBack) {
    return isCancel || takeBack.IsCancellationRequested();
}

// `issue` must be the number read before the flight's first wait; a number read here would name
// whatever loan is current by now.
void ExtensionMethods::GiveBack(const Ref<Transform>& item, unsigned issue) {
    if (item) {
        ObjectPool::Instance().ReturnIssuedObject(&item->gameObject(), issue);
    }
}

// The two steps play one after the other and end at scale 1 whatever the scale was before, so this
// suits objects that rest at 1.
void ExtensionMethods::Pop(Transform& popped, float peak) {
    platform::Tweens::Sequence()
        .Append(platform::Tweens::DOScale(popped, peak, 0.1f))
        .Append(platform::Tweens::DOScale(popped, 1.0f, 0.1f))
        .SetLink(&popped.gameObject());
}

void ExtensionMethods::ChaScaleAnim() {
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_CollectMoney).Forget();
    // Calling an empty std::function throws, so the hook is tested before use; it may also answer
    // with no bar.
    if (Transform* bar = moneyBar ? moneyBar() : nullptr) {
        Pop(*bar, 1.2f);
    }
}

Vector3 ExtensionMethods::ToXZ(platform::Vector2 vector) {
    return {vector.x, 0.0f, vector.y};
}

std::string ExtensionMethods::GetFullException(const std::exception& failure) {
    return std::string(failure.what()) + " \n";
}

}  // namespace TALMERIX
