/*
 * Steps through the inherited sprite list in a coroutine, which Play starts directly or OnEnable
 * starts with the stored loop flag. Show puts a sprite on the image and the routine then waits the
 * interval, so four sprites at 0.25 s take one second a pass. After a single pass the last sprite
 * stays on the image.
 */
#include "framework/ui/util/SpriteAnimator.h"

#include "framework/util/CoroutineUtil.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/routines/RoutineWaits.h"

namespace Orrivane::Util {

void SpriteAnimator::Play(bool inLoop) {
    // Only one routine may drive the image, or two would overwrite each other's sprites.
    StopCoroutine(_coPlay);
    _coPlay = StartCoroutine(Co_Play(inLoop));
}

void SpriteAnimator::OnEnable() {
    if (playOnAwake) {
        Play(m_Loop);
    }
}

void SpriteAnimator::Serialize(platform::FieldVisitor& visitor) {
    SpriteImport::Serialize(visitor);
    visitor.Field("m_SetNativeSize", m_SetNativeSize);
    visitor.Field("m_Loop", m_Loop);
    visitor.Field("playOnAwake", playOnAwake);
    visitor.Field("m_Image", m_Image);
    visitor.Field("m_Interval", m_Interval);
}

platform::Routine SpriteAnimator::Co_Play(bool inLoop) {
    do {
        for (std::size_t i = 0; i < m_Sprites.size(); ++i) {
            Show(i);
            co_await CoroutineUtil::WaitForSeconds(m_Interval);
        }
        // An empty list ends the routine here, since a looping pass without sprites might reach no
        // wait at all.
        if (m_Sprites.empty()) {
            co_return;
        }
        // A pass that takes no time would loop forever inside one frame: the next pass waits a frame.
        if (inLoop && m_Interval <= 0.0f) {
            co_await platform::NextFrame{};
        }
    } while (inLoop);
}

void SpriteAnimator::Show(std::size_t index) {
    if (!m_Image) {
        return;
    }
    m_Image->set_sprite(m_Sprites[index]);
    if (m_SetNativeSize) {
        m_Image->SetNativeSize();
    }
}

}  // namespace Orrivane::Util
