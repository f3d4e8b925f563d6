#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/render/cameras/Camera.h"
#include "platform/runtime/maths/LookRotationCache.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Component::Cameras {
class MainCamera;
}

namespace TALMERIX::Component::UI {

// The screen-edge arrow that points from the avatar toward an off-screen goal; hidden while the goal is on
// screen.
class UI2DArrow : public platform::Behaviour {
public:
    // Its own rectangle: what turns.
    platform::Ref<platform::RectTransform> _transform;
    // The current goal.
    platform::Ref<platform::Transform> _targetTransform;
    // The avatar.
    platform::Ref<platform::Transform> _playerTransform;
    // The arrow picture's object, shown and hidden.
    platform::Ref<platform::GameObject> arrow;
    // The main camera, taken when the arrow starts.
    platform::Ref<platform::Camera> _camera;
    // The arrow routine keeps running while set.
    bool ArrowBool = false;
    // The arrow's image.
    platform::Ref<platform::Image> arrowImage;

    // Whether a screen point lies inside the camera's pixel rectangle (edges excluded).
    static bool isInScreen(const platform::Vector3& point, float width, float height);
    // A point behind the camera is mirrored through the screen centre, so the arrow points the way to turn.
    static platform::Vector3 FacingPoint(platform::Vector3 point, float width, float height);

    void Awake() override;
    void Start() override;
    // Points the arrow at `target` once the camera director is ready.
    void Start2DArrow_co(platform::Transform& target, Cameras::MainCamera* camera);
    // Hides the arrow at the routine's next frame and ends it; a stop during the wait for the camera
    // cancels the routine.
    void Stop2DArrow();
    // Disables (`Off`) or enables the arrow's image, leaving the routine alone.
    void ArrowOff(bool Off);
    bool isInScreen(const platform::Vector3& point) const;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::RoutineHandle routine_;
    // The rotation of the last heading turned to, worked out again only when the heading changes.
    platform::LookRotationCache look_;
    // The routine still waits for the camera director.
    bool waitingForCamera_ = false;

    platform::Routine PointAtTarget();
    // Turns the holder from the avatar's screen point toward the goal's.
    void Aim(const platform::Vector3& from, const platform::Vector3& to);
    void Hide();
};

}  // namespace TALMERIX::Component::UI
