/*
 * Keeps the HUD's currency counters in step with the player record. Awake installs a hook through
 * which a balance change reaches UpdateCounter, which refreshes the one counter concerned. Start
 * settles the opening money, then draws all three counters and sets their icons. Each refresh
 * reads the balance afresh from DataManager::user and passes it to Show, so no amount is kept here
 * that could go stale.
 */
#include "game/interface/currency/MoneyUI.h"

#include <algorithm>

#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/language/TextRebuilder.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/tables/GameInfo.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/ui/layout/RectTransform.h"

namespace TALMERIX::Component::UI {

using DB::DataManager;
using DB::GoodsType;

namespace {

// The reward money of `level` in `stage`'s level table, when the table holds it.
std::optional<int> RewardMoney(Enums::Stage stage, int level) {
    // Both lookups use find, so a missing stage or level comes back as an empty result that the
    // caller can report.
    const auto setting = GameInfo::StageSettingInfo.find(stage);
    if (setting == GameInfo::StageSettingInfo.end()) {
        return std::nullopt;
    }
    const auto row = setting->second.LevelInfo.find(level);
    if (row == setting->second.LevelInfo.end()) {
        return std::nullopt;
    }
    return row->second.RewardMoney;
}

// The opening money of `stage`: Stage1's level-1 reward, else the previous stage's last-level reward.
std::optional<int> OpeningMoney(Enums::Stage stage) {
    if (stage == Enums::Stage::Stage1) {
        return RewardMoney(stage, 1);
    }
    // For Stage3 this is Stage2, whose MaxLevel then picks the row to read.
    const auto previous = static_cast<Enums::Stage>(static_cast<int>(stage) - 1);
    const auto setting = GameInfo::StageSettingInfo.find(previous);
    if (setting == GameInfo::StageSettingInfo.end()) {
        return std::nullopt;
    }
    return RewardMoney(previous, setting->second.MaxLevel);
}

// Level -1 marks a facility as not built, so one at level 0 already counts. With no records at all
// the answer is false.
bool AnythingBuilt() {
    const auto& buildings = DataManager::stageData().buildingDatas;
    return std::any_of(buildings.begin(), buildings.end(),
                       [](const auto& entry) { return entry.second.Level != -1; });
}

}  // namespace

std::string MoneyUI::MoneyIconName() {
    // The enum counts from zero and the sprite names from one, hence the + 1.
    return "UI_Money_Icon_st" + std::to_string(static_cast<int>(DataManager::user.SelectedStage) + 1);
}

void MoneyUI::Awake() {
    Singleton<MoneyUI>::Awake();
    // The hook is static and can outlive this object, so it captures nothing and looks the
    // counters up on each call; with none present it does nothing.
    DB::User::HudCounterChanged = [](GoodsType type) {
        if (MoneyUI* counters = MoneyUI::Existing()) {
            counters->UpdateCounter(type);
        }
    };
}

void MoneyUI::GiveOpeningMoney() {
    DB::User& user = DataManager::user;
    // Both signs are needed: a player who has spent everything on buildings also has no money, but
    // must not be paid again.
    if (AnythingBuilt() || user.StageMoney() != 0.0f) {
        return;
    }
    const std::optional<int> money = OpeningMoney(user.SelectedStage);
    if (!money) {
        platform::Log::Error("[MoneyUI] the level table lacks the opening money of the selected stage");
        return;
    }
    const auto stage = static_cast<std::size_t>(user.SelectedStage);
    std::vector<float>& moneys = user.stageMoney();
    // Stage1 uses index 0. The amount goes straight into the per-stage list, and a list too short
    // for the stage is left as it is.
    if (stage < moneys.size()) {
        moneys[stage] = static_cast<float>(*money);
    }
}

bool MoneyUI::CountersSet() const {
    return moneyText && moneyIcon && passticketText && passTicketIcon && candyText && candyIcon;
}

void MoneyUI::Start() {
    // Runs before the check on the counters, so the money is given even if a label is missing, and
    // before UpdateUIMoney, so the first drawing includes it.
    GiveOpeningMoney();
    // One missing reference out of the six leaves all the icons and first texts unset. Later
    // refreshes still reach the labels that exist, since Show tests its own.
    if (!CountersSet()) {
        return;
    }
    userData = &DataManager::user;
    UpdateUIMoney();
    UpdateUIPassTicket();
    UpdateUICandy();
    const ResourcesPoolingManager& sprites = ResourcesPoolingManager::Instance();
    moneyIcon->set_sprite(sprites.GetSprite(MoneyIconName()));
    passTicketIcon->set_sprite(sprites.GetSprite("UI_Ticket_Icon"));
    candyIcon->set_sprite(sprites.GetSprite("Candy"));
}

void MoneyUI::Show(const platform::Ref<platform::TextMeshProUGUI>& label, float balance) {
    if (!label) {
        return;
    }
    label->set_text(ExtensionMethods::Convert(balance));
    platform::Transform* parent = label->transform().parent();
    // The rebuild comes after the new text, whose width may differ, and works on the parent that
    // holds the label. Without a parent, or without a rectangle on it, only the text changes.
    if (auto* rect =
            parent != nullptr ? parent->gameObject().GetComponent<platform::RectTransform>() : nullptr) {
        TextRebuilder::LayoutRootRebuild(*rect);
    }
}

void MoneyUI::UpdateUIMoney() {
    Show(moneyText, DataManager::user.StageMoney());
}

void MoneyUI::UpdateUIPassTicket() {
    Show(passticketText, DataManager::user.PassTicket());
}

void MoneyUI::UpdateUICandy() {
    Show(candyText, DataManager::user.Candy());
}

void MoneyUI::UpdateCounter(GoodsType type) {
    switch (type) {
        case GoodsType::Gold:
            UpdateUIMoney();
            break;
        case GoodsType::PassTicket:
            UpdateUIPassTicket();
            break;
        case GoodsType::Candy:
            UpdateUICandy();
            break;
        case GoodsType::Video:
            break;
    }
}

bool MoneyUI::CheckToBuyPassTickets(int cost) const {
    // An exact balance is enough: 3 tickets cover a cost of 3.
    return DataManager::user.PassTicket() >= static_cast<float>(cost);
}

void MoneyUI::Serialize(platform::FieldVisitor& visitor) {
    // userData is left out because Start binds it anew.
    visitor.Field("moneyText", moneyText);
    visitor.Field("moneyIcon", moneyIcon);
    visitor.Field("passticketText", passticketText);
    visitor.Field("passTicketIcon", passTicketIcon);
    visitor.Field("candyText", candyText);
    visitor.Field("candyIcon", candyIcon);
}

}  // namespace TALMERIX::Component::UI
