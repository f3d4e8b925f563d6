/*
 * Answers what bonuses a skin gives, from static state shared by all callers. One copied row is
 * the viewed skin, and a separate list collects owned skins with passive bonuses. Each getter goes
 * through Find, which maps -1 to the viewed row and other numbers to the skin table, so a missing
 * row ends as 0 rather than an error. The skin table must be loaded before a skin is viewed or
 * passives are registered.
 */
#include "game/interface/skins/UserSkinStat.h"

#include <algorithm>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "platform/core/log/Log.h"

using TALMERIX::GameInfo;
using TALMERIX::DB::DataManager;
using Players = TALMERIX::Component::Players::Player;

// The pointer leads into `data` or the table. Use it at once: after SetData the viewed row holds
// another skin's values.
const UserSkinStat::Row* UserSkinStat::Find(int num) {
    if (num == kViewed) {
        return data ? &*data : nullptr;
    }
    const auto& skins = GameInfo::skinPackageDatas;
    const auto row = skins.find(num);
    return row != skins.end() ? &row->second : nullptr;
}

void UserSkinStat::Awake() {
    SetData(DataManager::user.currentSkinNum);
}

void UserSkinStat::SetData(int num) {
    const Row* row = Find(num);
    // -1 is refused even when a row is viewed, since it names the current view and not a skin to
    // switch to.
    if (row == nullptr || num == kViewed) {
        platform::Log::Error("[UserSkinStat] skin " + std::to_string(num) +
                             " has no row; the viewed skin stays as it was");
        return;
    }
    // Copies the row, so later changes to the table do not reach the viewed skin.
    data = *row;
}

float UserSkinStat::SpeedPercentage(float stat, float defaultSpeed) {
    // A stat of 10 against a default speed of 5 gives 10 / 500 * 100 = 2. A default of 0 or less
    // answers 0 instead of dividing.
    return defaultSpeed > 0.0f ? stat / (defaultSpeed * 100.0f) * 100.0f : 0.0f;
}

// The member pointer picks the column, so one lookup serves all stats. A missing row and a stat of
// 0 look the same to the caller.
float UserSkinStat::StatOf(int num, Stat stat) {
    const Row* row = Find(num);
    return row != nullptr ? row->*stat : 0.0f;
}

float UserSkinStat::SpeedOf(int num, Stat stat, float defaultSpeed) {
    const float value = StatOf(num, stat);
    // The same stat has two scales: with 10 in the row and a default speed of 5, the viewed row
    // answers 2 and a skin number answers the raw 10.
    return num == kViewed ? SpeedPercentage(value, defaultSpeed) : value;
}

bool UserSkinStat::Has(Stat stat) {
    // With no viewed row StatOf gives 0, so the answer is false; a negative stat counts as absent
    // too.
    return StatOf(kViewed, stat) > 0.0f;
}

void UserSkinStat::StatUpdate() {
    const auto& owned = DataManager::user.userHasSkinList;
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (owned[i].isLocked) {
            continue;
        }
        // The position in the owned list is the skin number, so the order of that list must match
        // the table's numbers.
        const int num = static_cast<int>(i);
        // A skin with both passives passes both tests, yet is stored once because Register checks
        // for it.
        if (IsPassiveCleanWorkerPower(num)) {
            PassiveCleanWorkerRegistry(num);
        }
        if (IsPassivePlayerSpeed(num)) {
            PassivePlayerRegistry(num);
        }
    }
    // Comes after the loop, so the avatar is refreshed with the passive list complete. Without an
    // avatar the registration still stands.
    if (auto* avatar = Players::Existing()) {
        avatar->PlayerSpeedSetting();
        avatar->PlayerPowerSetting();
    }
}

void UserSkinStat::PassivePlayerRegistry(int num) {
    Register(num);
}

void UserSkinStat::PassiveCleanWorkerRegistry(int num) {
    Register(num);
}

// Both registries end here and share one list, because the stored row carries both passive stats.
// Skins are compared by the row's own number, so repeated StatUpdate calls add nothing twice. A
// skin that is locked later is not taken out.
void UserSkinStat::Register(int num) {
    const Row* row = Find(num);
    if (row == nullptr) {
        return;
    }
    const bool known = std::any_of(passivedatas.begin(), passivedatas.end(),
                                   [row](const Row& skin) { return skin.num == row->num; });
    if (!known) {
        passivedatas.push_back(*row);
    }
}

// From here to the delivery checks, the viewed row alone is asked; the two passive checks after
// them take a skin number.
bool UserSkinStat::IsIncomeStat() {
    return Has(&Row::incomePercentage);
}
bool UserSkinStat::IsPlayerPowerUpStat() {
    return Has(&Row::playerPowerUp);
}
bool UserSkinStat::IsPlayerSpeedStat() {
    return Has(&Row::playerSpeedUp);
}
bool UserSkinStat::IsAllWorkerPowerUpStat() {
    return Has(&Row::allWorkerPowerUp);
}
bool UserSkinStat::IsAllWorkerSpeedUpStat() {
    return Has(&Row::allWorkerSpeedUp);
}
bool UserSkinStat::IsCleanPowerUpStat() {
    return Has(&Row::cleanWorkerPowerUp);
}
bool UserSkinStat::IsCleanSpeedUpStat() {
    return Has(&Row::cleanWorkerSpeedUp);
}
bool UserSkinStat::IsMaintenancePowerUpStat() {
    return Has(&Row::maintenanceWorkerPowerUp);
}
bool UserSkinStat::IsMaintenanceSpeedUpStat() {
    return Has(&Row::maintenanceWorkerSpeedUp);
}
bool UserSkinStat::IsDeleveryPowerUpStat() {
    return Has(&Row::deleveryWorkerPowerUp);
}
bool UserSkinStat::IsDeleverySpeedUpStat() {
    return Has(&Row::deleveryWorkerSpeedUp);
}

bool UserSkinStat::IsPassivePlayerSpeed(int num) {
    return StatOf(num, &Row::passivePlayerSpeed) > 0.0f;
}
bool UserSkinStat::IsPassiveCleanWorkerPower(int num) {
    return StatOf(num, &Row::passiveWorkerPowerUp) > 0.0f;
}

// Power getters return the row's value unscaled for the viewed skin as well; only the speed
// getters convert it.
float UserSkinStat::GetPlayerPowerUp(int num) {
    return StatOf(num, &Row::playerPowerUp);
}
float UserSkinStat::GetPlayerSpeedUp(int num) {
    // The avatar's speed is measured against its own default, the workers' speeds below against
    // `workerDefaultSpeed`.
    return SpeedOf(num, &Row::playerSpeedUp, Players::DefaultSpeed());
}
float UserSkinStat::GetAllWorkerPowerUp(int num) {
    return StatOf(num, &Row::allWorkerPowerUp);
}
float UserSkinStat::GetAllWorkerSpeedUp(int num) {
    // While `workerDefaultSpeed` is still 1, the conversion gives the stat back unchanged: 10 /
    // 100 * 100 = 10.
    return SpeedOf(num, &Row::allWorkerSpeedUp, workerDefaultSpeed);
}
float UserSkinStat::GetCleanWorkerPowerUp(int num) {
    return StatOf(num, &Row::cleanWorkerPowerUp);
}
float UserSkinStat::GetCleanWorkerSpeedUp(int num) {
    return SpeedOf(num, &Row::cleanWorkerSpeedUp, workerDefaultSpeed);
}
float UserSkinStat::GetMaintenanceWorkerPowerUp(int num) {
    return StatOf(num, &Row::maintenanceWorkerPowerUp);
}
float UserSkinStat::GetMaintenanceWorkerSpeedUp(int num) {
    return SpeedOf(num, &Row::maintenanceWorkerSpeedUp, workerDefaultSpeed);
}
float UserSkinStat::GetDeleveryWorkerPowerUp(int num) {
    return StatOf(num, &Row::deleveryWorkerPowerUp);
}
float UserSkinStat::GetDeleveryWorkerSpeedUp(int num) {
    return SpeedOf(num, &Row::deleveryWorkerSpeedUp, workerDefaultSpeed);
}

float UserSkinStat::GetIncomeStat() {
    return StatOf(kViewed, &Row::incomePercentage);
}
float UserSkinStat::GetPassiveCleanWorkerPower() {
    return StatOf(kViewed, &Row::passiveWorkerPowerUp);
}
float UserSkinStat::GetModelingPassivePlayerSpeed() {
    // Converts directly, as the row is always the viewed one; SpeedOf with -1 would give the same
    // number. GetPassiveCleanWorkerPower above stays unscaled.
    return SpeedPercentage(StatOf(kViewed, &Row::passivePlayerSpeed), Players::DefaultSpeed());
}
