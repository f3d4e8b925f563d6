#include "game/interface/skins/UserSkinStat.h"

#include <algorithm>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"

using TALMERIX::GameInfo;
using TALMERIX::DB::DataManager;
using TALMERIX::DB::PlayerSkinData;

const PlayerSkinData* UserSkinStat::Row(int num) {
    const auto& skins = GameInfo::skinPackageDatas;
    const auto row = skins.find(num);
    return row != skins.end() ? &row->second : nullptr;
}

void UserSkinStat::StatUpdate() {
    const auto& owned = DataManager::user.userHasSkinList;
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (owned[i].isLocked) {
            continue;
        }
        const int num = static_cast<int>(i);
        if (IsPassiveCleanWorkerPower(num)) {
            PassiveCleanWorkerRegistry(num);
        }
        if (IsPassivePlayerSpeed(num)) {
            PassivePlayerRegistry(num);
        }
    }
    if (auto* avatar = TALMERIX::Component::Players::Player::Existing()) {
        avatar->PlayerSpeedSetting();
        avatar->PlayerPowerSetting();
    }
}

float UserSkinStat::GetPlayerSpeedUp(int num) {
    const PlayerSkinData* row = Row(num);
    return row != nullptr ? row->playerSpeedUp : 0.0f;
}

bool UserSkinStat::IsPassivePlayerSpeed(int num) {
    const PlayerSkinData* row = Row(num);
    return row != nullptr && row->passivePlayerSpeed > 0;
}

bool UserSkinStat::IsPassiveCleanWorkerPower(int num) {
    const PlayerSkinData* row = Row(num);
    return row != nullptr && row->passiveWorkerPowerUp > 0;
}

void UserSkinStat::PassivePlayerRegistry(int num) {
    Register(num);
}

void UserSkinStat::PassiveCleanWorkerRegistry(int num) {
    Register(num);
}

void UserSkinStat::Register(int num) {
    const PlayerSkinData* row = Row(num);
    if (row == nullptr) {
        return;
    }
    const bool known = std::any_of(passivedatas.begin(), passivedatas.end(),
                                   [row](const PlayerSkinData& skin) { return skin.num == row->num; });
    if (!known) {
        passivedatas.push_back(*row);
    }
}
