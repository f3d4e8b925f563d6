/*
 * Directs two virtual cameras, one following the player and one for scripted moves, and runs moves
 * and zooms one at a time from a queue. Public calls wrap a coroutine and enqueue it;
 * RunCameraQueue starts the next once `_state` allows it. SetState also decides whether the avatar
 * may move and the tutorial arrow shows, so each routine must lead back to None or the queue
 * stalls. Moves get there through the delayed Settle, zooms directly. The dance runs outside the
 * queue but holds it back through the same state.
 */
#include "game/interface/camera/CameraManager.h"

#include <algorithm>
#include <utility>

#include "game/characters/avatar/Player.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/camera/CameraSettings.h"
#include "game/interface/hud/CanvasSetCam.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX {

using Players = TALMERIX::Component::Players::Player;

namespace {

// Height is the y of the follow offset at the peak of the dance; the other three values are
// seconds.
constexpr float kDanceHeight = 6.0f;
constexpr float kDanceZoomIn = 2.0f;
constexpr float kDanceZoomOut = 1.5f;
constexpr float kDanceLead = 1.5f;

}  // namespace

bool CameraManager::IsCameraReady() {
    // A scene without a director counts as ready, so callers waiting for the camera are not held
    // up there.
    const CameraManager* director = Existing();
    return director == nullptr || director->_state == CameraMoveState::None;
}

// The two halves meet at 0.5: p = 0.25 gives 0.125 and p = 0.75 gives 0.875. The clamps absorb a
// last frame that overshoots the duration.
float CameraManager::EaseInOutQuad(float p) {
    if (p < 0.0f) {
        return 0.0f;
    }
    if (p > 1.0f) {
        return 1.0f;
    }
    return p < 0.5f ? 2.0f * p * p : (4.0f - 2.0f * p) * p - 1.0f;
}

// Scales the time by the distance still to travel, so an interrupted zoom keeps its pace: half of
// the full path takes half of `fullDuration`, but never less than kMinZoomDuration. If both end
// offsets coincide, the share is 0 and the minimum applies.
float CameraManager::ZoomDuration(const platform::Vector3& start, const platform::Vector3& target,
                                  float fullDuration) const {
    const float full = (_originalFollowOffset - _fullyZoomedOutOffset).magnitude();
    const float share = full > 0.0f ? (start - target).magnitude() / full : 0.0f;
    return std::max(kMinZoomDuration, share * fullDuration);
}

void CameraManager::Start() {
    if (!cameraSettings) {
        platform::Log::Error("[CameraManager] no CameraSettings registered; the director has no cameras");
        // Even without cameras the state must be None, which lets the avatar move and queued
        // routines start.
        SetState(CameraMoveState::None);
        return;
    }
    _playerFollowCam = cameraSettings->playerFollowCam;
    _moveCam = cameraSettings->moveCam;
    if (!_playerFollowCam || !_moveCam) {
        platform::Log::Error("[CameraManager] CameraSettings lacks a virtual camera");
        SetState(CameraMoveState::None);
        return;
    }
    _playerFollowCamObject = &_playerFollowCam->gameObject();
    _moveCamObject = &_moveCam->gameObject();
    _moveCam->set_lookAt(nullptr);
    // Both zoom ends are fixed here, once, and later zooms aim at them whatever the current offset
    // is. With a forward of (0, 0, 1) and a distance of 10, an offset of (0, 8, -6) zooms out to
    // (0, 8, -16).
    _originalFollowOffset = _playerFollowCam->followOffset();
    _fullyZoomedOutOffset = _originalFollowOffset - _playerFollowCam->transform().forward() * zoomOutDistance;
    SetState(CameraMoveState::None);
    SetPlayerCamActive(true);
}

void CameraManager::SetState(CameraMoveState state) {
    _state = state;
    if (state != CameraMoveState::None) {
        // A settle still pending from an earlier switch back must not end the work that starts now.
        StopCoroutine(settle_);
    }
    // The dance leaves movement and arrow as they are; DanceRoutine forbids movement itself before
    // entering this state.
    if (state == CameraMoveState::Dance) {
        return;
    }
    const bool idle = state == CameraMoveState::None;
    Players::PlayerMove(idle);
    ShowArrow(idle);
}

void CameraManager::ShowArrow(bool on) {
    const ProductionManager* tutorial = ProductionManager::Existing();
    if (tutorial != nullptr && tutorial->Arrow2DImage) {
        tutorial->Arrow2DImage->set_enabled(on);
    }
}

// Keeps one of the two camera objects active and the other inactive. Switching back shows the
// arrow at once, but the avatar stays locked and the state unchanged until Settle ends.
void CameraManager::SetPlayerCamActive(bool isOn) {
    if (_playerFollowCamObject) {
        _playerFollowCamObject->SetActive(isOn);
    }
    if (_moveCamObject) {
        _moveCamObject->SetActive(!isOn);
    }
    ShowArrow(isOn);
    if (isOn) {
        settle_ = StartCoroutine(Settle());
    }
}

platform::Routine CameraManager::Settle() {
    co_await platform::WaitSeconds{kSettleTime};
    SetState(CameraMoveState::None);
}

void CameraManager::EnqueueCameraRoutine(CameraRoutine routine, bool isWait) {
    _cameraMoveQueue.push_back({isWait, std::move(routine)});
    // One runner serves the whole queue; a second one would start routines side by side.
    if (!_isRunningQueue) {
        StartCoroutine(RunCameraQueue());
    }
}

// The queue must not be empty, as the front item is read. In Wait only another wait may start:
// with waits A and B and then a move C queued, B replaces A directly, while C stays until the wait
// is released and settled.
bool CameraManager::HeadMayStart() const {
    return _state == CameraMoveState::None ||
           (_state == CameraMoveState::Wait && _cameraMoveQueue.front().isWait);
}

platform::Routine CameraManager::RunCameraQueue() {
    _isRunningQueue = true;
    while (!_cameraMoveQueue.empty()) {
        if (!HeadMayStart()) {
            co_await platform::NextFrame{};
            continue;
        }
        // Taken out before it runs, so that routines enqueued by its callbacks line up behind it
        // and this same loop picks them up. The local keeps the callable alive while it is
        // awaited.
        CameraRoutine next = std::move(_cameraMoveQueue.front().run);
        _cameraMoveQueue.pop_front();
        co_await next();
    }
    _isRunningQueue = false;
}

void CameraManager::MoveCamToTarget(platform::Transform* target, float duration, Action onComplete) {
    // The target is held as a Ref because the queue may start this much later, when the object
    // could be gone.
    EnqueueCameraRoutine([this, ref = platform::Ref<platform::Transform>(target), duration,
                          done = std::move(onComplete)] { return MoveToTargetRoutine(ref, duration, done); });
}

platform::Routine CameraManager::MoveToTargetRoutine(platform::Ref<platform::Transform> target,
                                                     float duration, Action done) {
    SetState(CameraMoveState::MoveToTarget);
    ConfigureMoveCamTarget(target.Get());
    SetPlayerCamActive(false);
    co_await platform::WaitSeconds{duration};
    SetPlayerCamActive(true);
    // The settle has only just begun, so IsCameraReady() is still false inside the callback.
    if (done) {
        done();
    }
}

void CameraManager::MoveCamToTargetAddOffset(platform::Transform* target, float moveDuration,
                                             float holdDuration, Action onComplete) {
    EnqueueCameraRoutine([this, ref = platform::Ref<platform::Transform>(target), moveDuration, holdDuration,
                          done = std::move(onComplete)] {
        return MoveWithOffsetRoutine(ref, moveDuration, holdDuration, done);
    });
}

platform::Routine CameraManager::MoveWithOffsetRoutine(platform::Ref<platform::Transform> target,
                                                       float moveDuration, float holdDuration, Action done) {
    SetState(CameraMoveState::MoveToTarget);
    if (_moveCam && _playerFollowCam && target) {
        platform::Transform& cam = _moveCam->transform();
        // Following is switched off because the loops below write the position themselves,
        // starting from the player camera's pose.
        _moveCam->set_follow(nullptr);
        cam.set_position(_playerFollowCam->transform().position());
        cam.set_rotation(_playerFollowCam->transform().rotation());
        SetPlayerCamActive(false);
        const platform::Vector3 offset = _playerFollowCam->followOffset();
        const platform::Vector3 start = cam.position();
        float elapsed = 0.0f;
        while (elapsed < moveDuration && target && _moveCam) {
            elapsed += platform::Time::deltaTime();
            const float e = EaseInOutQuad(elapsed / moveDuration);
            // The goal is read again each frame, so a moving target is tracked. From x = 0 to x =
            // 10 in 2 s, after 0.5 s the eased share is 0.125 and the camera stands at x = 1.25.
            cam.set_position(start + (target->position() + offset - start) * e);
            co_await platform::NextFrame{};
        }
        float held = 0.0f;
        while (target && _moveCam) {
            // Placed before the hold time is tested, so the exact goal is reached even with a hold
            // of 0.
            cam.set_position(target->position() + offset);
            if (held >= holdDuration) {
                break;
            }
            held += platform::Time::deltaTime();
            co_await platform::NextFrame{};
        }
    }
    // Outside the condition on purpose of the state: a missing camera or target must also lead
    // through Settle to None, or the queue would stay blocked.
    SetPlayerCamActive(true);
    if (done) {
        done();
    }
}

void CameraManager::SetCamToWaitTarget(platform::Transform* target, Action action) {
    EnqueueCameraRoutine([this, ref = platform::Ref<platform::Transform>(target),
                          run = std::move(action)] { return WaitAtTargetRoutine(ref, run); },
                         true);
}

platform::Routine CameraManager::WaitAtTargetRoutine(platform::Ref<platform::Transform> target,
                                                     Action action) {
    SetState(CameraMoveState::Wait);
    ConfigureMoveCamTarget(target.Get());
    SetPlayerCamActive(false);
    if (action) {
        action();
    }
    // The routine ends with the state still Wait and the move camera active; ReleaseWaitCam or a
    // following wait takes over from there.
    co_await platform::NextFrame{};
}

void CameraManager::ReleaseWaitCam(Action action) {
    // A release that comes while the wait is still queued does nothing, and its action does not
    // run.
    if (_state != CameraMoveState::Wait) {
        return;
    }
    // The state stays Wait during the settle, so a queued wait can still take over; its SetState
    // then stops the settle.
    SetPlayerCamActive(true);
    if (action) {
        action();
    }
}

void CameraManager::MoveCamAlongPath(std::span<platform::Transform* const> points, float moveDuration,
                                     float holdDuration, Action onComplete) {
    // Copied into references, since the caller's span need not outlive the call.
    std::vector<platform::Ref<platform::Transform>> refs(points.begin(), points.end());
    EnqueueCameraRoutine(
        [this, refs = std::move(refs), moveDuration, holdDuration, done = std::move(onComplete)] {
            return PathRoutine(refs, moveDuration, holdDuration, done);
        });
}

platform::Routine CameraManager::PathRoutine(std::vector<platform::Ref<platform::Transform>> points,
                                             float moveDuration, float holdDuration, Action done) {
    std::erase_if(points, [](const auto& point) { return !point; });
    if (points.empty()) {
        platform::Log::Warning("경로 포인트가 없습니다.");
        // Leaving before SetState keeps the state at None, so the next queued routine can start at
        // once.
        co_return;
    }
    SetState(CameraMoveState::Routine);
    SetPlayerCamActive(false);
    if (_moveCam) {
        _moveCam->set_follow(nullptr);
        platform::Transform& cam = _moveCam->transform();
        cam.set_position(points.front()->position());
        cam.set_rotation(points.front()->rotation());
        co_await platform::WaitSeconds{holdDuration};
        for (std::size_t i = 1; i < points.size() && _moveCam; ++i) {
            // Tested again although empty points were erased above, because a point can vanish
            // during the waits between legs.
            if (!points[i]) {
                continue;
            }
            const platform::Vector3 fromPos = cam.position();
            const platform::Quaternion fromRot = cam.rotation();
            const platform::Vector3 toPos = points[i]->position();
            const platform::Quaternion toRot = points[i]->rotation();
            float t = 0.0f;
            while (t < 1.0f && _moveCam) {
                // Each leg runs linearly towards a pose read once at its start. With a duration of
                // 2 s and frames of 0.5 s, t goes 0.25, 0.5, 0.75, 1; the clamp makes the leg end
                // exactly on the point.
                t = std::min(1.0f, t + platform::Time::deltaTime() / moveDuration);
                cam.set_position(platform::Vector3::Lerp(fromPos, toPos, t));
                cam.set_rotation(platform::Quaternion::Slerp(fromRot, toRot, t));
                co_await platform::NextFrame{};
            }
            co_await platform::WaitSeconds{holdDuration};
        }
    }
    SetPlayerCamActive(true);
    if (done) {
        done();
    }
}

void CameraManager::QueueZoom(bool out) {
    // Raised when queued, so a zoom that still waits its turn already counts as processing.
    IsZoomProcessing = true;
    EnqueueCameraRoutine([this, out] { return ZoomRoutine(out); });
}

void CameraManager::ZoomOut() {
    QueueZoom(true);
}

void CameraManager::ZoomOutPlayerFollowCam() {
    QueueZoom(true);
}

void CameraManager::ZoomReset() {
    QueueZoom(false);
}

void CameraManager::ResetZoomPlayerFollowCam() {
    QueueZoom(false);
}

platform::Routine CameraManager::ZoomRoutine(bool out) {
    // Raised again because an earlier zoom from the queue clears the flag when it ends.
    IsZoomProcessing = true;
    SetState(out ? CameraMoveState::ZoomOut : CameraMoveState::ZoomReset);
    if (_playerFollowCam) {
        // Starts from the current offset, so a zoom continues smoothly from wherever the last
        // change left the camera.
        const platform::Vector3 start = _playerFollowCam->followOffset();
        const platform::Vector3 target = out ? _fullyZoomedOutOffset : _originalFollowOffset;
        const float duration = ZoomDuration(start, target, out ? fullZoomDuration : fullResetDuration);
        float elapsed = 0.0f;
        while (elapsed < duration) {
            co_await platform::NextFrame{};
            if (!_playerFollowCam) {
                break;
            }
            elapsed += platform::Time::deltaTime();
            _playerFollowCam->set_followOffset(start + (target - start) * EaseInOutQuad(elapsed / duration));
        }
        if (_playerFollowCam) {
            _playerFollowCam->set_followOffset(target);
        }
    }
    // No camera was switched, so no settle is needed and the queue may go on at once.
    SetState(CameraMoveState::None);
    IsZoomProcessing = false;
}

void CameraManager::OnApplicationFocus(bool focus) {
    if (focus) {
        // Queued like any zoom: a running move finishes first, and a waiting camera stays until it
        // is released.
        ZoomReset();
    }
}

void CameraManager::ConfigureMoveCamTarget(platform::Transform* target) {
    if (_moveCam) {
        _moveCam->set_follow(target);
    }
}

void CameraManager::DancingCam() {
    StartCoroutine(DanceRoutine());
}

platform::Routine CameraManager::DanceRoutine() {
    const float height = _playerFollowCam ? _playerFollowCam->followOffset().y : 0.0f;
    Players::PlayerMove(false);
    // Lets the current camera work finish. The Dance state entered afterwards holds the queue
    // back, since HeadMayStart does not accept it.
    co_await platform::WaitUntil{[this] { return _state == CameraMoveState::None; }};
    // Entering the dance forbids movement again: the end of a queued move freed the avatar.
    Players::PlayerMove(false);
    SetState(CameraMoveState::Dance);
    co_await platform::WaitSeconds{kDanceLead};
    if (Players* avatar = Players::Existing()) {
        if (avatar->_canvas) {
            avatar->_canvas->SetIconForDance(PlayerIconType::Happy);
        }
        if (_playerFollowCam) {
            platform::Vector3 toCamera =
                _playerFollowCam->transform().position() - avatar->transform().position();
            // Dropping the height turns the avatar about the vertical axis only, without tilting
            // it towards the camera. A zero vector would give no direction, hence the length test.
            toCamera.y = 0.0f;
            if (toCamera.magnitude() > 0.0f) {
                avatar->transform().set_rotation(platform::Quaternion::LookRotation(toCamera));
            }
        }
        avatar->ShowHappy();
    }
    // Two legs: up to height 6 in 2 s, then back in 1.5 s to the height read when the routine
    // began.
    for (const auto& [to, duration] :
         {std::pair{kDanceHeight, kDanceZoomIn}, std::pair{height, kDanceZoomOut}}) {
        if (!_playerFollowCam) {
            break;
        }
        bool finished = false;
        platform::Ref<platform::VirtualCamera> cam = _playerFollowCam;
        platform::Tweens::To<float>([cam] { return cam ? cam->followOffset().y : 0.0f; },
                                    [cam](const float& y) {
                                        if (cam) {
                                            platform::Vector3 offset = cam->followOffset();
                                            offset.y = y;
                                            cam->set_followOffset(offset);
                                        }
                                    },
                                    to, duration)
            .SetLink(&gameObject())
            .OnComplete([&finished] { finished = true; });
        // `finished` lives in this coroutine's frame, which stays suspended here until the tween
        // sets it. If the camera vanishes, the setter skips its write and the next leg is not
        // started.
        co_await platform::WaitUntil{[&finished] { return finished; }};
    }
    SetState(CameraMoveState::None);
    if (ProductionManager* tutorial = ProductionManager::Existing()) {
        tutorial->tutorialPlay = true;
    }
}

// Only the zoom tuning is stored; the cameras come from `cameraSettings` in Start.
void CameraManager::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("zoomOutDistance", zoomOutDistance);
    visitor.Field("fullZoomDuration", fullZoomDuration);
    visitor.Field("fullResetDuration", fullResetDuration);
}

}  // namespace TALMERIX
