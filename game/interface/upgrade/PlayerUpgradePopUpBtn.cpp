/*
 * Keeps a red dot in step with whether some upgrade is affordable. Awake takes the popup from the
 * pool, initialises it and returns it, but keeps the reference so that ChangedEvent can query it
 * later. While the button is enabled, a candy handler triggers the same check.
 */
#include "game/interface/upgrade/PlayerUpgradePopUpBtn.h"

#include "game/data/boot/DataManager.h"
#include "game/data/components/RedDot.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/interface/rewards/timers/ButtonProduction.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"

namespace TALMERIX::UI::PlayerUpgrade {

void PlayerUpgradePopUpBtn::Awake() {
    buttonProduction = gameObject().GetComponent<ButtonProduction>();
    ObjectPool& pool = ObjectPool::Instance();
    platform::GameObject* window = pool.GetObjectFromPool(KeyStore::UI_PLAYER_UPGRADE);
    ui = window != nullptr ? window->GetComponent<PlayerUpgradeUI>() : nullptr;
    if (ui) {
        ui->Initialize();
        pool.ReturnObjectToPool(window);
    }
    ChangedEvent();
}

void PlayerUpgradePopUpBtn::OnEnable() {
    if (buttonProduction) {
        buttonProduction->ActiveProduction();
    }
    const platform::Ref<PlayerUpgradePopUpBtn> self = this;
    // The assignment replaces the handler instead of adding one, and OnDisable empties it again.
    DB::DataManager::user.OnCandyCountChanged = [self] {
        if (self) {
            self->ChangedEvent();
        }
    };
    // Candy may have changed while no handler was set, so the dot is brought up to date.
    ChangedEvent();
}

void PlayerUpgradePopUpBtn::OnDisable() {
    DB::DataManager::user.OnCandyCountChanged = nullptr;
}

void PlayerUpgradePopUpBtn::ChangedEvent() {
    if (!redDot) {
        return;
    }
    if (ui && ui->IsUpgradeOn()) {
        redDot->Activate();
    } else {
        redDot->DeActivate();
    }
}

void PlayerUpgradePopUpBtn::OnClick() {
    if (buttonProduction) {
        buttonProduction->OnClickProduction();
    }
    opener.OnClick(KeyStore::UI_PLAYER_UPGRADE);
    // Goes out even if an upgrade is still affordable; the next ChangedEvent decides afresh.
    if (redDot) {
        redDot->DeActivate();
    }
}

void PlayerUpgradePopUpBtn::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("redDot", redDot);
}

}  // namespace TALMERIX::UI::PlayerUpgrade
