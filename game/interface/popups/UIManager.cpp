/*
 * Takes a floating amount from the object pool by its serialized key and passes it the goods type,
 * position and value to show.
 */
#include "game/interface/popups/UIManager.h"

#include "game/data/pools/ObjectPool.h"
#include "game/interface/currency/UIPopUpMoney.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

void UIManager::SetPopUpUI(TALMERIX::DB::GoodsType type, platform::Vector3 position, int value) {
    platform::GameObject* copy = ObjectPool::Instance().GetObjectFromPool(_key);
    UIPopUpMoney* popUp =
        copy != nullptr ? ObjectPool::Instance().FindComponent<UIPopUpMoney>(copy) : nullptr;
    // One test covers both failures: no copy under the key, and a copy without the component.
    if (popUp == nullptr) {
        platform::Log::Error("[UIManager] the pool holds no floating amount \"" + _key + "\"");
        return;
    }
    popUp->UIMonneySetting(type, position, value);
}

void UIManager::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_key", _key);
}
