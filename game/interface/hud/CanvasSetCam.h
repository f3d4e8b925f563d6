#pragma once

#include <map>
#include <memory>

#include "game/interface/hud/PlayerIconType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/runtime/maths/LookRotationCache.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Sprite.h"

namespace TALMERIX::Component::UI {

// The small world-space icon above the avatar (full stack, happy dance): it pops in, follows the avatar
// and faces the way the main camera looks.
class CanvasSetCam : public platform::Behaviour {
public:
    // The icon.
    platform::Ref<platform::Image> iconImg;
    // The pictures for Happy and Max.
    std::shared_ptr<const platform::Sprite> happy_icon;
    std::shared_ptr<const platform::Sprite> max_icon;
    // The avatar, taken when the icon starts.
    platform::Ref<platform::Transform> _followTargetTransform;
    // The icon's own canvas.
    platform::Ref<platform::Canvas> canvas;
    // The icon's offset from the avatar.
    platform::Vector3 disToTarget;
    // The picture of each icon kind.
    std::map<PlayerIconType, std::shared_ptr<const platform::Sprite>> iconDic;

    // How far the dance icon sits below the ordinary one, and how much it rises per degree of camera pitch.
    static constexpr float kDanceDrop = 2.75f;
    static constexpr float kDanceRisePerDegree = 0.08f;

    void Start() override;
    // Shows the icon, popping in from nothing, or hides it.
    void IconOnOff(bool on);
    // Shows `type`'s picture above the avatar.
    void SetIcon(PlayerIconType type);
    // Shows `type`'s picture lower, for the dance, at a height that follows the camera's pitch.
    void SetIconForDance(PlayerIconType type);
    // Places the icon at the avatar plus `offset` and turns it to the camera's forward.
    void UpdateIconTransform(const platform::Vector3& offset);
    // Raises the dance icon by the camera's pitch.
    void AdjustIconHeight();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The running follow routine.
    platform::RoutineHandle follow_;
    // The rotation of the last heading turned to, worked out again only when the heading changes.
    platform::LookRotationCache look_;

    bool IconShown() const;
    void Follow(bool dance);
    platform::Routine FollowAvatar(bool dance);
    // The forward of the stage's main camera, when there is one.
    static bool CameraForward(platform::Vector3& forward);
};

}  // namespace TALMERIX::Component::UI
