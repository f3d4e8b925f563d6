#pragma once

#include <deque>
#include <functional>
#include <span>

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/render/cameras/VirtualCamera.h"

namespace TALMERIX {

class CameraSettings;

// The stage's camera director. Every scripted camera move waits its turn in one first-in, first-out queue;
// while the director is not idle the avatar cannot be steered and the tutorial's screen-edge arrow is hidden.
class CameraManager : public Singleton<CameraManager> {
public:
    // What the director is doing.
    enum class CameraMoveState {
        None = 0,
        MoveToTarget = 1,
        Wait = 2,
        Routine = 3,
        Dance = 4,
        ZoomOut = 5,
        ZoomIn = 6,
        ZoomReset = 7
    };
    using Action = std::function<void()>;
    using CameraRoutine = std::function<platform::Routine()>;

    // Registered by the settings component when it is created.
    platform::Ref<CameraSettings> cameraSettings;
    // The two virtual cameras, copied from the settings at start.
    platform::Ref<platform::VirtualCamera> _playerFollowCam;
    platform::Ref<platform::VirtualCamera> _moveCam;
    // Their objects; exactly one of them is active.
    platform::Ref<platform::GameObject> _playerFollowCamObject;
    platform::Ref<platform::GameObject> _moveCamObject;
    // The director's current work.
    CameraMoveState _state = CameraMoveState::None;
    // One pending camera routine; waits at a target are marked.
    struct QueuedRoutine {
        bool isWait = false;
        CameraRoutine run;
    };
    // Pending camera routines, first in, first out.
    std::deque<QueuedRoutine> _cameraMoveQueue;
    // True while the queue runner is alive.
    bool _isRunningQueue = false;
    // True from the request of a zoom until that zoom has finished.
    bool IsZoomProcessing = false;
    // The follow offset found at start, and the one of a full zoom-out.
    platform::Vector3 _originalFollowOffset;
    platform::Vector3 _fullyZoomedOutOffset;
    // How far a full zoom-out backs the follow camera off, and how long a full zoom-out and reset take.
    float zoomOutDistance = 10.0f;
    float fullZoomDuration = 0.5f;
    float fullResetDuration = 0.5f;

    // The shortest zoom, also when the offset is already where the zoom leads.
    static constexpr float kMinZoomDuration = 0.1f;
    // How long the director stays busy after switching back to the follow camera, while the rig blends.
    static constexpr float kSettleTime = 1.0f;

    // True while the director is idle; a stage without a director is always ready.
    static bool IsCameraReady();

    // Queued moves: each returns at once and runs when every earlier one has fully ended.
    void MoveCamToTarget(platform::Transform* target, float duration, Action onComplete = {});
    void MoveCamToTargetAddOffset(platform::Transform* target, float moveDuration, float holdDuration,
                                  Action onComplete = {});
    // Parks the move camera on `target` and runs `action`. While a wait holds the camera, a wait at the
    // head of the queue starts at once (retargeting the parked camera) instead of holding back behind a
    // wait that only its own caller can release.
    void SetCamToWaitTarget(platform::Transform* target, Action action = {});
    void MoveCamAlongPath(std::span<platform::Transform* const> points, float moveDuration,
                          float holdDuration, Action onComplete = {});
    void ZoomOut();
    void ZoomOutPlayerFollowCam();
    void ZoomReset();
    void ResetZoomPlayerFollowCam();

    // Ends a wait at a target: back to the follow camera and `action` at once. Outside a wait it does
    // nothing and `action` is not run.
    void ReleaseWaitCam(Action action = {});
    // Starts the celebration outside the queue.
    void DancingCam();
    // Sets the move camera's follow target.
    void ConfigureMoveCamTarget(platform::Transform* target);

    // The quadratic ease in and out of the scripted moves and zooms, held to 0..1.
    static float EaseInOutQuad(float p);
    // How long a zoom from `start` to `target` takes: its share of the full zoom, never under 0.1 s.
    float ZoomDuration(const platform::Vector3& start, const platform::Vector3& target,
                       float fullDuration) const;

    void Start() override;
    // Regaining focus queues a zoom reset; losing it does nothing.
    void OnApplicationFocus(bool focus) override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Stores the state; every state but the dance allows avatar movement exactly when idle and shows the
    // arrow image exactly then.
    void SetState(CameraMoveState state);
    // Activates the follow camera (and starts the settle) or the move camera.
    void SetPlayerCamActive(bool isOn);
    void EnqueueCameraRoutine(CameraRoutine routine, bool isWait = false);
    // Whether the head of the queue may start now.
    bool HeadMayStart() const;
    void ShowArrow(bool on);
    void QueueZoom(bool out);

    platform::Routine RunCameraQueue();
    platform::Routine Settle();
    platform::Routine MoveToTargetRoutine(platform::Ref<platform::Transform> target, float duration,
                                          Action done);
    platform::Routine MoveWithOffsetRoutine(platform::Ref<platform::Transform> target, float moveDuration,
                                            float holdDuration, Action done);
    platform::Routine WaitAtTargetRoutine(platform::Ref<platform::Transform> target, Action action);
    platform::Routine PathRoutine(std::vector<platform::Ref<platform::Transform>> points, float moveDuration,
                                  float holdDuration, Action done);
    platform::Routine ZoomRoutine(bool out);
    platform::Routine DanceRoutine();

    // The settle after the last switch back to the follow camera.
    platform::RoutineHandle settle_;
};

}  // namespace TALMERIX
