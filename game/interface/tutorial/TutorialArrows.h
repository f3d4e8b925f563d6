#pragma once

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/tween/Sequence.h"

namespace TALMERIX::Component::Cameras {
class MainCamera;
}
namespace TALMERIX::Component::UI {
class UI2DArrow;
}

namespace TALMERIX::Tutorial {

// The tutorial's two arrows: the HUD's screen-edge arrow and the pooled world arrow that bobs over the goal.
class TutorialArrows {
public:
    // The pooled world arrow while it is shown.
    platform::Ref<platform::GameObject> Arrow3DObj;
    // The HUD's screen-edge arrow.
    platform::Ref<Component::UI::UI2DArrow> Arrow2DObj;
    // The world arrow's bob.
    platform::Sequence ArrowSequence;

    // The pool key of the world arrow, its scale, its height over the goal and its bob.
    static constexpr const char* kArrowKey = "TargetArrow";
    static constexpr float kArrowScale = 1.5f;
    static constexpr float kArrowHeight = 1.7f;
    static constexpr float kBobDepth = 0.3f;
    static constexpr float kBobSeconds = 1.0f;

    // Points both arrows at `target` (the screen-edge one along `camera`); none hides both.
    void Point(platform::Transform* target, Component::Cameras::MainCamera* camera);
    // Hides both arrows when the world arrow is shown over exactly the x and z of `position`.
    void DisableAt(platform::Vector3 position);
    // Whether the world arrow is out and shown.
    bool WorldArrowShown() const;

private:
    void Hide();
    void ShowWorldArrow(const platform::Transform& target);
};

}  // namespace TALMERIX::Tutorial
