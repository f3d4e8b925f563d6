/*
 * Closes a popup by handing its game object back to the object pool, so an override of the cancel
 * hook has to call this version or return the object itself.
 */
#include "game/interface/popups/UIComponent.h"

#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::UI {

void UIComponent::OnClickCancel() {
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_Btn_Cancel).Forget();
    ObjectPool::Instance().ReturnObjectToPool(&gameObject());
}

void UIComponent::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("uiTrf", uiTrf);
}

}  // namespace TALMERIX::UI
