/*
 * Moves the income boost through its phases: paying, cool-down, none. The phase alone decides
 * whether income is multiplied, because InitBuff leaves `BuffAmount` as it was.
 */
#include "game/interface/rewards/AdBuff.h"

#include "game/data/tables/GameInfo.h"
#include "platform/core/log/Log.h"

namespace TALMERIX {

void AdBuff::ApplyUpgradeIncome() {
    IsBuffActive = true;
    RvList = MainPlaceRvList::Dollars;
    const auto row = GameInfo::RvItemSetting.find("MainPlace");
    if (row == GameInfo::RvItemSetting.end()) {
        platform::Log::Error("[AdBuff] the reward table has no \"MainPlace\" row; the boost multiplies by 1");
        BuffAmount = 1;
        return;
    }
    // The cast drops the fraction, so a share of 2.9 multiplies by 2.
    BuffAmount = static_cast<int>(row->second.GetMoneyPercent);
}

void AdBuff::EndBuff() {
    RvList = MainPlaceRvList::CoolDown;
    BuffAmount = 1;
}

void AdBuff::EndCoolDown() {
    InitBuff();
}

void AdBuff::InitBuff() {
    RvList = MainPlaceRvList::None;
    IsBuffActive = false;
}

int AdBuff::IncomeFactor() {
    const AdBuff* buff = Existing();
    return buff != nullptr && buff->RvList == MainPlaceRvList::Dollars ? buff->BuffAmount : 1;
}

}  // namespace TALMERIX
