#pragma once

#include <string>

#include "game/data/language/Language.h"
#include "game/data/vocabulary/Enums.h"

namespace TALMERIX::DB {

// One avatar skin: its prices and bonuses.
struct PlayerSkinData {
    // The skin number as text.
    std::string num;
    // Sprite key of the card picture.
    std::string icon;
    // The name in each language.
    LocalizedText skinName;
    // Pool key of the model.
    std::string skinCode;
    // Price in stage money.
    int costMoney = 0;
    // Price in pass tickets.
    int costPassTicket = 0;
    // Rewarded videos that buy it.
    int costVideo = 0;
    // The stage that must be reached first.
    Enums::Stage requireStage = Enums::Stage::Stage1;
    // Income bonus in percent.
    float incomePercentage = 0;
    // Avatar power bonus.
    float playerPowerUp = 0;
    // Avatar speed bonus in percent.
    float playerSpeedUp = 0;
    // Power bonus of every worker.
    float allWorkerPowerUp = 0;
    // Speed bonus of every worker.
    float allWorkerSpeedUp = 0;
    // Power bonus of cleaners.
    float cleanWorkerPowerUp = 0;
    // Speed bonus of cleaners.
    float cleanWorkerSpeedUp = 0;
    // Power bonus of repair workers.
    float maintenanceWorkerPowerUp = 0;
    // Speed bonus of repair workers.
    float maintenanceWorkerSpeedUp = 0;
    // Power bonus of delivery workers.
    float deleveryWorkerPowerUp = 0;
    // Speed bonus of delivery workers.
    float deleveryWorkerSpeedUp = 0;
    // Passive avatar speed bonus.
    float passivePlayerSpeed = 0;
    // Passive cleaner power bonus.
    float passiveWorkerPowerUp = 0;
    // No column holds it; stays 0.
    float incomeBonus = 0;
};

}  // namespace TALMERIX::DB
