#pragma once

#include <string>

#include "game/data/vocabulary/RVItemType.h"
#include "game/interface/rewards/timers/RVTimer.h"
#include "platform/core/objects/GameObject.h"

class RVItem;

namespace TALMERIX::Ads {
class RVCreatePoint;
}

// A reward timer that places a pooled pickup on the free spawn point nearest the avatar.
class ObjectRVTimer : public RVTimer {
public:
    // The pickup's kind, set by the kind's creation step.
    RVItemType _rvType = RVItemType::None;
    // The spawn registry of the same object, found on first use.
    platform::Ref<TALMERIX::Ads::RVCreatePoint> _spawnPoint;
    // The current pickup.
    platform::Ref<RVItem> _rvItem;
    // The model number drawn with the row's name.
    int _rvStateNum = 0;
    // The spawn point the shown pickup holds, or none, and its index in the free list when it was taken.
    platform::Ref<platform::GameObject> _spawnPointObject;
    int _spawnPointNum = -1;

    // Enters this timer into the registry's map under its kind, then takes the gauge.
    void Awake() override;
    // Looks the row up and takes a fresh pickup from the pool, giving back the one held first.
    bool SetRVData() override;
    // Puts a fresh pickup on the nearest free point and starts the count-down; with no point free the
    // showing is skipped and the idle respawn wait starts.
    void ShowProduction() override;
    void HideProduction() override;
    // The pickup's reward was granted: the reward's duration, then the post-use respawn.
    virtual void UseRV();
    // The reward row's name, drawing the model number where the kind has several.
    virtual std::string GetRVItemName() = 0;
    // Gives the pickup back to the pool and frees its spawn point; a confirm popup of this pickup closes.
    void HideObject();
    void StopTimer() { StopTimerCoroutine(); }
    bool IsHideRV() const { return _state != TimerState::Show; }
    RVItem* RvItem() const { return _rvItem.Get(); }

protected:
    virtual RVItemType Kind() const = 0;
    TALMERIX::Ads::RVCreatePoint* SpawnPoint();

private:
    // The pool's hand-out of the held pickup; nothing is given back unless one is held.
    unsigned issue_ = 0;
    bool held_ = false;

    void ReleasePickup();
};
