/*
 * Moves the tutorial's pointers from goal to goal. Point first clears whatever the previous goal
 * showed, then starts the screen-edge arrow and takes a world arrow from the pool. Arrow3DObj
 * doubles as the shown state: Hide empties it, ShowWorldArrow fills it, and DisableAt acts only
 * while it is active.
 */
#include "game/interface/tutorial/TutorialArrows.h"

#include "game/data/pools/ObjectPool.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/hud/UI2DArrow.h"
#include "platform/core/log/Log.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX::Tutorial {

void TutorialArrows::Point(platform::Transform* target, Component::Cameras::MainCamera* camera) {
    Hide();
    if (target == nullptr) {
        return;
    }
    if (Arrow2DObj) {
        Arrow2DObj->Start2DArrow_co(*target, camera);
    }
    ShowWorldArrow(*target);
}

void TutorialArrows::DisableAt(platform::Vector3 position) {
    if (!WorldArrowShown()) {
        return;
    }
    const platform::Vector3 at = Arrow3DObj->transform().position();
    // Compared exactly, without tolerance; y is left out because the arrow hangs above the goal
    // and bobs.
    if (at.x == position.x && at.z == position.z) {
        Point(nullptr, nullptr);
    }
}

bool TutorialArrows::WorldArrowShown() const {
    return Arrow3DObj && Arrow3DObj->activeInHierarchy();
}

void TutorialArrows::Hide() {
    if (!Arrow2DObj) {
        if (auto* hud = Component::UI::UIIndicator::Existing()) {
            Arrow2DObj = hud->_arrow2DObj;
        }
    }
    // Killed before the arrow goes back, so the tween cannot go on moving a pooled object.
    ArrowSequence.Kill();
    if (Arrow2DObj) {
        Arrow2DObj->Stop2DArrow();
    }
    if (Arrow3DObj) {
        ObjectPool::Instance().ReturnObjectToPool(Arrow3DObj.Get());
    }
    Arrow3DObj.Reset();
}

void TutorialArrows::ShowWorldArrow(const platform::Transform& target) {
    platform::GameObject* arrow = ObjectPool::Instance().GetObjectFromPool(kArrowKey);
    if (arrow == nullptr) {
        platform::Log::Error(std::string("[ProductionManager] the pool holds no \"") + kArrowKey +
                             "\"; only the screen-edge arrow points");
        return;
    }
    Arrow3DObj = arrow;
    arrow->SetActive(true);
    platform::Transform& tf = arrow->transform();
    tf.set_localScale({kArrowScale, kArrowScale, kArrowScale});
    // For a goal at y 0 the arrow starts at 1.7, sinks to 1.4 in 1 s and rises again in another.
    const platform::Vector3 top = target.position() + platform::Vector3{0.0f, kArrowHeight, 0.0f};
    tf.set_position(top);
    ArrowSequence = platform::Tweens::Sequence();
    ArrowSequence.Append(
        platform::Tweens::DOMove(tf, top - platform::Vector3{0.0f, kBobDepth, 0.0f}, kBobSeconds));
    ArrowSequence.Append(platform::Tweens::DOMove(tf, top, kBobSeconds));
    ArrowSequence.SetLoops(-1, platform::LoopType::Yoyo);
    // The loop has no end of its own, so disabling the arrow ends it too.
    ArrowSequence.SetLink(arrow, platform::LinkBehaviour::KillOnDisable);
}

}  // namespace TALMERIX::Tutorial
