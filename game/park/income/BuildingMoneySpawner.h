#pragma once

#include <memory>
#include <vector>

#include "game/data/saves/BuildingData.h"
#include "game/data/vocabulary/BuildingProductType.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/park/facilities/FacilityRecord.h"
#include "game/park/income/MoneyMeshScaleController.h"
#include "game/park/income/PileCollector.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"

namespace TALMERIX::Component::GameObjects::Buildings {

// The money pile beside a facility: each service adds the facility's income, and the avatar collects the
// whole pile, times its income upgrade, by standing on it.
class BuildingMoneySpawner : public platform::Behaviour {
public:
    // The pile never shows more than this.
    static constexpr int LIMIT_AMOUNT = 300;

    // The facility the pile belongs to.
    FacilityKeys key = FacilityKeys::TicketOffice;
    // The income table in use.
    BuildingProductType _buildingmoneytype = BuildingProductType::Normal;
    // The first child; its children are the note meshes.
    platform::Ref<platform::Transform> _moneyParentTransform;
    // Sizes the meshes; made on the first initialisation.
    std::unique_ptr<MoneyMeshScaleController> _moneyMeshScaleController;
    // The facility's record in the selected stage.
    DB::BuildingData* _buildingData() const { return FacilityRecord(key); }
    // Income per facility level.
    std::vector<int> _buildingIncome;
    // Money lying in the pile.
    int Money = 0;
    // Standing time towards the next collection.
    PileCollector collector;
    // Fewest and most coins flown at a collection.
    int minMoneyObj = 1;
    int maxMoneyObj = 6;

    void Awake() override;
    // Called once by the building: key, record, meshes, income table.
    void MoneySpawnerInit(FacilityKeys faciltykey);
    // Picks the premium income for variant 2, else the normal one.
    void IncomeSetting(int index);
    // Adds one service's income at the facility's level.
    void Income();
    // Collects the pile while the avatar stands on it.
    void OnTriggerStay(platform::Collider& other) override;

    // What a pile of `money` pays with the income factor `factor`, cut toward zero.
    static int Collected(int money, float factor);
    // Coins flown for meshes whose vertical scales add up to `totalHeight`.
    static int CoinCount(float totalHeight, int minCoins, int maxCoins);

private:
    void Show();
    void Collect(platform::Collider& other);
    platform::Routine SendMoneyAnimCo(platform::Ref<platform::Transform> target);
};

}  // namespace TALMERIX::Component::GameObjects::Buildings
