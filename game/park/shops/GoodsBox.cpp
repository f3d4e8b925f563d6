/*
 * Fills a box with pooled souvenirs, one child per goods point, and hands them out through a
 * queue. Activation returns leftover children to the pool and empties the queue, Init fills the
 * points, Dequeue takes souvenirs out, and deactivation clears the filled flag. Init does not test
 * that flag itself, so it should run once per activation; a second run would queue another set.
 */
#include "game/park/shops/GoodsBox.h"

#include <vector>

#include "game/data/pools/ObjectPool.h"
#include "game/park/shops/Goods.h"
#include "game/park/shops/GoodsRandomSelector.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

void GoodsBox::OnEnable() {
    for (const platform::Ref<platform::Transform>& point : createPos) {
        if (!point) {
            continue;
        }
        // Kept as a separate list, so the loop holds even if returning an item changes the point's
        // children.
        const std::vector<platform::Transform*> left = point->children();
        for (platform::Transform* item : left) {
            ObjectPool::Instance().ReturnObjectToPool(&item->gameObject());
        }
    }
    goodsQueue.clear();
}

void GoodsBox::OnDisable() {
    init = false;
}

void GoodsBox::Init() {
    init = true;
    for (const platform::Ref<platform::Transform>& point : createPos) {
        if (!point) {
            continue;
        }
        platform::GameObject* item = ObjectPool::Instance().GetObjectFromPool(goodsKey);
        if (item == nullptr) {
            continue;
        }
        item->SetActive(true);
        if (auto* selector = item->GetComponent<GoodsRandomSelector>()) {
            selector->Init();
        } else {
            platform::Log::Error("굿즈 생성 실패");
        }
        // Parented before PopUp, whose routine gives up when the item is no longer a child of this
        // point.
        item->transform().SetParent(point.Get(), false);
        item->transform().set_localPosition({});
        item->transform().set_localRotation(platform::Quaternion::identity());
        if (auto* goods = item->GetComponent<Goods>()) {
            // Boxed and displayed souvenirs are not loose: only a dropped one can be picked up.
            goods->ColOnOff(false);
            goods->goodsBox = this;
            goods->PopUp(*point);
        }
        goodsQueue.emplace_back(&item->transform());
    }
}

platform::Transform* GoodsBox::Dequeue() {
    while (!goodsQueue.empty()) {
        platform::Ref<platform::Transform> next = goodsQueue.front();
        goodsQueue.pop_front();
        // Souvenirs destroyed since the filling are skipped.
        if (next) {
            return next.Get();
        }
    }
    return nullptr;
}

void GoodsBox::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("goodsKey", goodsKey);
    visitor.Field("createPos", createPos);
}
