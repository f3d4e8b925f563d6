#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/purchases/EProductName.h"
#include "game/data/tables/CSV.h"
#include "game/data/tables/DataBase.h"
#include "game/data/tables/rows/HireScripts.h"
#include "game/data/tables/rows/IAPData.h"
#include "game/data/tables/rows/LocalazationData.h"
#include "game/data/tables/rows/PassTicektCost.h"
#include "game/data/tables/rows/PlayerSkinData.h"
#include "game/data/tables/rows/RvItemSettingData.h"
#include "game/data/tables/rows/StageSettingData.h"
#include "game/data/tables/rows/TutorialInfoData.h"
#include "game/data/tables/rows/UpgradeData.h"
#include "game/data/tables/rows/WorkerStat.h"
#include "game/data/tables/rows/WorkerUpgradeInfo.h"
#include "game/data/vocabulary/BuildingProductType.h"
#include "game/data/vocabulary/Enums.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TutorialOrder.h"

namespace TALMERIX {

// The game tables as typed records, read once at start-up and only read after that.
class GameInfo {
public:
    // The localisation rows in row order.
    static inline std::vector<DB::LocalazationData> localizationDatas;
    // Each stage's levels, areas, workers, pads, facilities and visitor looks.
    static inline std::map<Enums::Stage, DB::StageSettingData> StageSettingInfo;
    // Each player upgrade's rows, one per level from 0.
    static inline std::map<Enums::Upgrade, std::vector<DB::UpgradeData>> PlayerUpgradeInfo;
    // Rewarded-video rewards by name.
    static inline std::map<std::string, DB::RvItemSettingData, std::less<>> RvItemSetting;
    // Store products as the shop shows them.
    static inline std::map<Orrivane::LaunchOps::IAP_v2::EProductName, DB::IAPData> IAPSetting;
    // Pass-ticket prices by purpose.
    static inline std::map<DB::PassTicketCostType, DB::PassTicektCost> PassTicketCostInfo;
    // Worker hire and upgrade values by work type minus 2.
    static inline std::map<int, DB::WorkerUpgradeInfo> WorkerUpgradeInfo;
    // The first-stage tutorial steps.
    static inline std::map<TutorialOrder, DB::TutorialInfoData> TutorialData;
    // Avatar skins by number.
    static inline std::map<int, DB::PlayerSkinData> skinPackageDatas;
    // Worker kinds by work type minus 2.
    static inline std::map<int, DB::WorkerStat> workerStatDatas;
    // Hire dialogue lines; no table fills them.
    static inline std::map<int, DB::HireScripts> hireWorkerScriptsDatas;

    // Turns the rows of `table`, read from the file of `csv`, into records.
    static void SetSetting(const CSVParse::DataBase& table, CSV csv);
    // Forgets every table, so that a new read starts from nothing.
    static void Clear();
    // The skins in number order.
    static std::map<int, DB::PlayerSkinData> skinDatasSortedDic() { return skinPackageDatas; }
    // The worker kinds in key order.
    static std::map<int, DB::WorkerStat> workerDatasSortedDic() { return workerStatDatas; }
    // The hire lines in number order.
    static std::map<int, DB::HireScripts> hireWorkerScriptsDatasSortedDic() { return hireWorkerScriptsDatas; }
    // How many goods facility `key` of the selected stage holds; a facility without a row is an error.
    static int GetMaxGoodsObjCount(FacilityKeys key);
    // Income per level of facility `key` of the selected stage for its product type; empty without a row or
    // for a type that has no income.
    static std::vector<int> GetInComeMoney(FacilityKeys key, BuildingProductType type);
    // The percent value of `upgrade` at the player's level of it; 0 for a value of 0 or less, and for a
    // level the table does not list (logged).
    static float GetUpgradeValue(Enums::Upgrade upgrade);
    // The factor of `upgrade` at the player's level of it: 1 plus its percent value.
    static float GetUpgradeValueByPercent(Enums::Upgrade upgrade);
};

}  // namespace TALMERIX
