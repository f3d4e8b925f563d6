/*
 * Ties the timer's phases to two borrowed things, a pooled pickup and a spawn point. A showing
 * looks up the row, takes a pickup, takes a point, places the pickup and starts the count-down.
 * Hiding returns both before the next wait begins. The shared state is `_state`, which decides the
 * wait that follows, and `held_`, which tells whether a pickup is still owed to the pool.
 */
#include "game/interface/rewards/timers/ObjectRVTimer.h"

#include "game/data/pools/ObjectPool.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/rewards/pickups/ConfirmUI.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/interface/rewards/pickups/RVItem.h"
#include "platform/core/log/Log.h"

void ObjectRVTimer::Awake() {
    _rvType = Kind();
    if (auto* registry = SpawnPoint()) {
        registry->timers[_rvType] = this;
    }
    RVTimer::Awake();
}

TALMERIX::Ads::RVCreatePoint* ObjectRVTimer::SpawnPoint() {
    if (!_spawnPoint) {
        _spawnPoint = gameObject().GetComponent<TALMERIX::Ads::RVCreatePoint>();
    }
    return _spawnPoint.Get();
}

bool ObjectRVTimer::SetRVData() {
    const auto row = TALMERIX::GameInfo::RvItemSetting.find(GetRVItemName());
    if (row == TALMERIX::GameInfo::RvItemSetting.end()) {
        platform::Log::Error(":::: 데이터 없음");
        return false;
    }
    _data = row->second;
    // `Initialize` already took a pickup and `ShowProduction` comes here again, so the earlier one
    // must go back or each cycle would drain the pool.
    ReleasePickup();
    auto& pool = ObjectPool::Instance();
    platform::GameObject* copy = pool.GetObjectFromPool("RV_Item");
    RVItem* item = copy != nullptr ? pool.FindComponent<RVItem>(copy) : nullptr;
    if (item == nullptr) {
        platform::Log::Error("[ObjectRVTimer] the pool holds no \"RV_Item\" pickup");
        return false;
    }
    // Detached and reset to scale one, so the pickup carries nothing over from the parent it had
    // before.
    copy->transform().SetParent(nullptr);
    copy->transform().set_localScale(platform::Vector3::one());
    _rvItem = item;
    issue_ = pool.IssueOf(*copy);
    held_ = true;
    return true;
}

void ObjectRVTimer::ShowProduction() {
    if (!SetRVData()) {
        // No further wait is started here; the timer rests until `Initialize` is called again.
        StayIdle();
        return;
    }
    auto* registry = SpawnPoint();
    const auto point = registry != nullptr ? registry->GetClosestPoint() : std::nullopt;
    if (!point) {
        platform::Log::Warning(":::: RV 스폰 지점이 없습니다; this showing is skipped");
        ReleasePickup();
        // Leaving the Respawn state first is what lets `IdleRespawnDelay` start a new wait instead
        // of returning.
        _state = TimerState::None;
        IdleRespawnDelay();
        return;
    }
    _spawnPointNum = point->first;
    _spawnPointObject = point->second;
    _rvItem->transform().set_position(point->second->transform().position());
    // The pickup gets its kind, point and model number before it is activated, so it doesn't
    // appear with the data of its last use.
    _rvItem->Init(_rvType, registry, _spawnPointNum, _rvStateNum);
    _rvItem->gameObject().SetActive(true);
    ShowRV();
}

// Can be called repeatedly: `held_` stops a second return to the pool, and the cleared
// `_spawnPointObject` stops the same point from being freed twice.
void ObjectRVTimer::HideObject() {
    if (_rvItem) {
        _rvItem->isOne = false;
        if (auto* hub = TALMERIX::Component::UI::UIIndicator::Existing(); hub && hub->confirmUI) {
            hub->confirmUI->CloseFor(_rvItem.Get());
        }
    }
    ReleasePickup();
    if (_spawnPointObject) {
        if (auto* registry = SpawnPoint()) {
            registry->ReturnPoint(_spawnPointObject.Get());
        }
        _spawnPointObject = {};
    }
}

void ObjectRVTimer::HideProduction() {
    HideObject();
    HideRV();
}

void ObjectRVTimer::UseRV() {
    // Must precede the hiding, because `HideRV` reads the state to choose the duration over the
    // idle respawn.
    _state = TimerState::Use;
    HideProduction();
}

// `_rvItem` goes on pointing at the pickup after its return, so `held_`, not the reference, says
// whether this timer owns it.
void ObjectRVTimer::ReleasePickup() {
    if (held_ && _rvItem) {
        ObjectPool::Instance().ReturnIssuedObject(&_rvItem->gameObject(), issue_);
    }
    held_ = false;
}
