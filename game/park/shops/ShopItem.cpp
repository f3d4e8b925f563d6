/*
 * Takes an object from the pool, switches it on at scale zero and tweens it to full size. The
 * component is returned while the tween is still running, so the caller can parent and set up the
 * item meanwhile.
 */
#include "game/park/shops/ShopItem.h"

#include "game/characters/stacks/Trashes.h"
#include "game/data/pools/ObjectPool.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {
// Seconds a new item takes to grow in.
constexpr float kGrowSeconds = 0.5f;
}  // namespace

TALMERIX::Component::Stackable::Trashes* ShopItem::TakeGrowing(const std::string& key,
                                                               const std::string& maker) {
    platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool(key);
    // A missing object and an object without the component both end as null.
    auto* item = object ? object->GetComponent<TALMERIX::Component::Stackable::Trashes>() : nullptr;
    if (item == nullptr) {
        platform::Log::Error(maker + " got no \"" + key + "\" item from the pool");
        return nullptr;
    }
    object->SetActive(true);
    object->transform().set_localScale({});
    platform::Tweens::DOScale(object->transform(), {1.0f, 1.0f, 1.0f}, kGrowSeconds)
        .SetEase(platform::Ease::OutCubic)
        .SetLink(object);
    return item;
}
