/*
 * Keeps a facility's uncollected money, shows it as a pile of meshes and pays it to the player.
 * MoneySpawnerInit must run first, since it sets the key behind the record lookups and fills the
 * income table that Income reads. Income then raises Money, and OnTriggerStay hands the pile to
 * Collect once the collector has counted enough standing time. Collect pays out and empties the
 * pile, while SendMoneyAnimCo flies coins over several frames and changes no amounts.
 */
#include "game/park/income/BuildingMoneySpawner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/sound/Vibration.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/popups/UIManager.h"
#include "game/interface/rewards/AdBuff.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::Component::GameObjects::Buildings {

namespace {
// Seconds between two coins of a collection.
constexpr float kCoinInterval = 0.02f;
// How far above the pile coins start, per unit of the first mesh's vertical scale.
constexpr float kLaunchRise = 1.0f / 45.0f;
}  // namespace

void BuildingMoneySpawner::Awake() {
    if (transform().childCount() > 0) {
        _moneyParentTransform = transform().GetChild(0);
    }
}

void BuildingMoneySpawner::MoneySpawnerInit(FacilityKeys faciltykey) {
    key = faciltykey;
    if (transform().childCount() > 0) {
        _moneyParentTransform = transform().GetChild(0);
    }
    // Made once, after the parent is known and before Show, which does nothing without it.
    if (!_moneyMeshScaleController && _moneyParentTransform) {
        _moneyMeshScaleController = std::make_unique<MoneyMeshScaleController>(*_moneyParentTransform);
    }
    Show();
    IncomeSetting(_buildingData() ? _buildingData()->ModelingIndex : 0);
}

void BuildingMoneySpawner::IncomeSetting(int index) {
    _buildingmoneytype = index == 2 ? BuildingProductType::Premium : BuildingProductType::Normal;
    _buildingIncome = GameInfo::GetInComeMoney(key, _buildingmoneytype);
}

void BuildingMoneySpawner::Income() {
    // A missing record gives -1, so that case takes the same error path as a level outside the
    // table.
    const int level = _buildingData() ? _buildingData()->Level : -1;
    if (level < 0 || level >= static_cast<int>(_buildingIncome.size())) {
        platform::Log::Error("BuildingMoneySpawner: " + platform::Enum<FacilityKeys>::Name(key) +
                             " has no income for level " + std::to_string(level) + "; the service pays 0");
        return;
    }
    Money += _buildingIncome[static_cast<std::size_t>(level)] * TALMERIX::AdBuff::IncomeFactor();
    _buildingData()->SaveMoney = Money;
    Show();
}

void BuildingMoneySpawner::Show() {
    if (_moneyMeshScaleController) {
        // Only the display is capped: a pile of 450 looks like 300 but still pays from 450.
        _moneyMeshScaleController->SetScale(std::min(Money, LIMIT_AMOUNT));
    }
}

int BuildingMoneySpawner::Collected(int money, float factor) {
    // A pile of 7 at factor 1.5 gives 10.5 and pays 10.
    return static_cast<int>(factor * static_cast<float>(money));
}

int BuildingMoneySpawner::CoinCount(float totalHeight, int minCoins, int maxCoins) {
    // Each unit of money shown adds 3 to the total height, so dividing by 3 gives that money back:
    // 4 money gives 12 and 4 coins, while 7 gives 21 and is cut to 6 by the default maximum.
    const int shown = static_cast<int>(std::nearbyint(totalHeight)) / 3;
    return std::clamp(shown, minCoins, maxCoins);
}

void BuildingMoneySpawner::OnTriggerStay(platform::Collider& other) {
    // The volume's layer lets only the avatar in; the check keeps a stray collider from collecting.
    if (Money <= 0 || !Players::Player::IsPlayer(other.gameObject())) {
        return;
    }
    // Reached only with money in the pile and the avatar on it, so an empty pile counts no time.
    if (collector.Step(platform::Time::deltaTime())) {
        Collect(other);
    }
}

void BuildingMoneySpawner::Collect(platform::Collider& other) {
    Vibration::Vibrate();
    StartCoroutine(SendMoneyAnimCo(&other.transform()));
    // From here Money holds the payout, so the popup and the balance use the same upgraded amount.
    Money = Collected(Money, GameInfo::GetUpgradeValueByPercent(Enums::Upgrade::Income));
    UIManager::Instance().SetPopUpUI(DB::GoodsType::Gold, other.transform().position(), Money);
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_CollectMoney).Forget();
    DB::User& user = DB::DataManager::user;
    user.set_StageMoney(user.StageMoney() + static_cast<float>(Money));
    if (_buildingData()) {
        _buildingData()->SaveMoney = Money;
    }
    Money = 0;
    if (_moneyMeshScaleController) {
        _moneyMeshScaleController->ClearMoney();
    }
}

platform::Routine BuildingMoneySpawner::SendMoneyAnimCo(platform::Ref<platform::Transform> target) {
    // Both heights are read before the first wait, so the coin count stays fixed while the pile
    // shrinks.
    const float first = _moneyMeshScaleController ? _moneyMeshScaleController->FirstHeight() : 0.0f;
    const platform::Vector3 launch =
        transform().position() + platform::Vector3{0.0f, first * kLaunchRise, 0.0f};
    const int coins = CoinCount(_moneyMeshScaleController ? _moneyMeshScaleController->TotalHeight() : 0.0f,
                                minMoneyObj, maxMoneyObj);
    const int stage = static_cast<int>(DB::DataManager::user.SelectedStage);
    for (int launched = 0; launched < coins; ++launched) {
        // Waits at least one frame per coin: at 0.016 s a frame, two frames pass before each
        // launch.
        for (float waited = 0.0f; waited < kCoinInterval; waited += platform::Time::deltaTime()) {
            co_await platform::NextFrame{};
        }
        platform::GameObject* coin = ObjectPool::Instance().GetObjectFromPool("Money");
        if (!coin || !target) {
            co_return;
        }
        // Child i belongs to stage i, so only the selected stage's child is left active.
        for (int i = 0; i < coin->transform().childCount(); ++i) {
            coin->transform().GetChild(i)->gameObject().SetActive(i == stage);
        }
        coin->SetActive(true);
        coin->transform().set_position(launch);
        coin->transform().set_localScale({1.0f, 4.0f, 1.0f});
        ExtensionMethods::MoveInRandomArc(coin->transform(), *target, true).Forget();
    }
}

}  // namespace TALMERIX::Component::GameObjects::Buildings
