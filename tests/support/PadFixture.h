#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/boot/DataManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/park/TriggerManager.h"
#include "game/park/pads/MoneyTrigger.h"
#include "game/park/pads/UnlockMoneyTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"
#include "tests/support/FacilityFixture.h"

namespace testing_support {

// The facilities' world on Stage1 with pay pads laid out as a stage scene holds them: each pad two levels
// under its facility (the facility's "Triggers" child), with its volume on "PlayerTrigger", its gauge and
// its price text. The trigger table is the test's own when it sets one.
class PadTest : public FacilityTest {
protected:
    using MoneyTrigger = TALMERIX::Component::Trigger::MoneyTrigger;
    using TriggerType = TALMERIX::Azurel::TriggerType;
    using Row = std::pair<std::string, TALMERIX::DB::TriggerInfoData>;

    void SetUp() override {
        FacilityTest::SetUp();
        TALMERIX::DB::DataManager::user.SelectedStage = Enums::Stage::Stage1;
        savedTable_ = Stage().TriggerInfo;
    }
    void TearDown() override {
        Stage().TriggerInfo = savedTable_;
        FacilityTest::TearDown();
    }

    static TALMERIX::DB::StageSettingData& Stage() {
        return TALMERIX::GameInfo::StageSettingInfo[Enums::Stage::Stage1];
    }
    static TALMERIX::Azurel::TriggerManager& manager() {
        return TALMERIX::Azurel::TriggerManager::Instance();
    }
    static TALMERIX::DB::User& user() { return TALMERIX::DB::DataManager::user; }
    // The saved progress of Stage1, or null.
    static nlohmann::json SavedTrigger() {
        return nlohmann::json::parse(SavedJson("Stage1_Trigger").value_or("null"));
    }
    // A row of the test's trigger table.
    static Row Key(const std::string& key, int cost, std::vector<std::string> needs = {}, int exp = 0) {
        TALMERIX::DB::TriggerInfoData row;
        row.triggerKeys = key;
        row.cost = cost;
        row.exp = exp;
        row.needkey = std::move(needs);
        return {key, row};
    }

    // A pad of `Kind` and `type` under `owner`'s "Triggers" child, `at` from the owner's root.
    template <typename Kind = TALMERIX::Component::GameObjects::WUI::UnlockMoneyTrigger>
    Kind& Pad(const Parts& owner, TriggerType type = TriggerType::_Unlock,
              platform::Vector3 at = {0, 0, -3}) {
        platform::Transform& root = owner.facility->transform();
        platform::Transform* group = root.Find("Triggers");
        if (!group) {
            platform::GameObject* made = platform::GameObject::Create("Triggers");
            made->transform().SetParent(&root, false);
            group = &made->transform();
        }
        return PadUnder<Kind>(*group, type, at);
    }

    // A pad of `Kind` and `type` directly under `parent`, `at` from the parent.
    template <typename Kind>
    Kind& PadUnder(platform::Transform& parent, TriggerType type, platform::Vector3 at) {
        platform::GameObject* object = platform::GameObject::Create("Pad");
        object->SetActive(false);
        object->transform().SetParent(&parent, false);
        object->transform().set_localPosition(at);
        object->set_layer(platform::LayerMask::NameToLayer("PlayerTrigger"));
        auto* volume = object->AddComponent<platform::BoxCollider>();
        volume->set_isTrigger(true);
        volume->set_size({1.5f, 1.0f, 1.5f});
        Kind* pad = object->AddComponent<Kind>();
        pad->TriggerType = type;
        pad->_greenGaugeImage = object->AddComponent<platform::Image>();
        pad->_text = object->AddComponent<platform::TextMeshProUGUI>();
        object->SetActive(true);
        return *pad;
    }

    // The stage load: the scene has loaded, and one frame later the park becomes playable.
    void Load() {
        manager().SceneAwake();
        engine().RunFrames(1);
        manager().SceneStart();
        engine().RunFrames(1);
    }

    // The avatar walks onto `pad` (or `offset` from it) and stands there for `seconds`.
    void StandOn(const MoneyTrigger& pad, double seconds, platform::Vector3 offset = {}) {
        avatar().transform().set_position(pad.transform().position() + offset);
        engine().RunFor(seconds);
    }
    // The avatar walks well away from every pad.
    void StepOff() {
        avatar().transform().set_position({40, 0, 40});
        engine().RunFor(0.1);
    }
    static bool Shown(const MoneyTrigger& pad) { return pad.gameObject().activeSelf(); }

private:
    std::vector<Row> savedTable_;
};

}  // namespace testing_support
