// Every stage dresses its park in its own looks: a save selects the stage with every facility built and
// every worker hired, and the player watches the park. The visitors, workers, foods, wrappers, souvenirs,
// coins and the dancing mascot they see all bear the stage's looks, the HUD's money icon comes from the
// stage's sprite folder, and nothing in the log says a look was missing.
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/ads/AdManager.h"
#include "framework/ui/UiKitTypes.h"
#include "game/characters/avatar/Player.h"
#include "game/characters/avatar/UIJoystick.h"
#include "game/characters/mascot/DancingMascotManager.h"
#include "game/data/loading/SceneChanger.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/rewards/pickups/ConfirmUI.h"
#include "game/interface/rewards/pickups/RVItem.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Sprite.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/StickSteering.h"

namespace {

using TALMERIX::Component::GameObjects::Buildings::BuildingMoneySpawner;
using TALMERIX::Component::Players::Player;
using TALMERIX::Component::UI::ConfirmUI;
using TALMERIX::Component::UI::MoneyUI;

constexpr int kStages = 7;
constexpr int kBootFrames = 60 * 30;
// How long the player watches the park for the looks of its visitors, workers, foods and souvenirs.
constexpr float kWatchSeconds = 420.0f;
// How often the player walks onto the richest money pile while a coin is still to be seen.
constexpr float kCollectEvery = 15.0f;
constexpr int kPickupFrames = 60 * 200;
constexpr int kWalkAttempts = 3;
// The buttons that close the notices showing over the park (the ad-break notice, with or without its
// reward).
constexpr std::array<const char*, 2> kNoticeButtons = {"BTN_OK", "BTN_GetReward"};

// What a look is, by the name of the object whose renderer shows it; the first group is the stage number.
struct Kind {
    const char* name;
    const char* pattern;
};
constexpr std::array<Kind, 11> kKinds = {{
    {"visitor", R"(Visitor_st(\d)_.+)"},
    {"cleaner", R"(Worker_Clean_st(\d))"},
    {"repair worker", R"(Worker_Repair_st(\d))"},
    {"delivery worker", R"(Worker_Delivery_st(\d))"},
    {"serving worker", R"(Worker_Serve_st(\d))"},
    {"food", R"(Food_Stage(\d))"},
    {"wrapper", R"(FoodTrash_Stage(\d))"},
    {"souvenir", R"(Goods_Stage(\d)_\d+)"},
    {"coin", R"(Money_st(\d))"},
    {"mascot pickup", R"(Mascot(\d))"},
    {"mascot", R"(Mascot_Worker_st(\d))"},
}};

// What a run answers: 0 when the player saw it all through, else the wait that ran out (named in the test).
enum Step { kPlayed = 0, kBoot, kPickup, kConfirm, kDance };

std::string SceneOf(int stage) {
    return "Stage" + std::to_string(stage);
}

// A player who has reached `stage` and selected it, the tutorial behind them.
std::string UserSelecting(int stage) {
    nlohmann::json moneys = nlohmann::json::array();
    for (int i = 1; i <= kStages; ++i) {
        moneys.push_back(i == stage ? 1000.0f : 0.0f);
    }
    return nlohmann::json{{"stageMoneys", moneys},
                          {"progressStage", stage - 1},
                          {"SelectedStage", stage - 1},
                          {"Version", platform::Application::version()}}
        .dump();
}

// The facility keys of the stage's facility table, in table order.
std::vector<std::string> FacilitiesOf(int stage) {
    std::ifstream table(std::string(JUBILORA_ASSETS_DIR) + "/StreamingAssets/StageData/" + SceneOf(stage) +
                        "_FacilityInfo.csv");
    std::vector<std::string> keys;
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream cells(line);
        std::string id;
        std::string key;
        if (std::getline(cells, id, ',') && std::getline(cells, key, ',') && !key.empty()) {
            keys.push_back(key);
        }
    }
    return keys;
}

// Every facility of the stage built and staffed (the ticket office a level up, which arms the mascot
// pickup) and the four workers of every stage hired.
std::string StageBuilt(int stage) {
    nlohmann::json buildings = nlohmann::json::object();
    for (const std::string& key : FacilitiesOf(stage)) {
        buildings[key] = {{"Level", key == "TicketOffice" ? 1 : 0},
                          {"ModelingIndex", 0},
                          {"HireStaff", true},
                          {"NeedMaintenance", false},
                          {"SaveMoney", 0}};
    }
    nlohmann::json workers = nlohmann::json::object();
    const std::array<std::pair<const char*, int>, 4> kinds = {
        {{"Clean", 2}, {"Repair", 3}, {"Delivery", 4}, {"Serve", 5}}};
    for (const auto& [work, type] : kinds) {
        workers[std::string(work) + ",Worker01"] = {
            {"workType", type}, {"workCount", 0}, {"HireWorker", true}, {"SpeedLevel", 3}, {"PowerLevel", 3}};
    }
    return nlohmann::json{{"workerdatas", workers}, {"buildingDatas", buildings}}.dump();
}

// The looks the player has seen drawn, by kind: the stage numbers they bear and their names.
class Sightings {
public:
    Sightings() {
        for (const Kind& kind : kKinds) {
            patterns_.emplace_back(kind.pattern);
        }
    }

    // Takes in every look drawn this frame.
    void Look() {
        for (const platform::MeshRenderer* renderer :
             platform::Object::FindObjectsOfType<platform::MeshRenderer>()) {
            if (renderer->enabled()) {
                Name(renderer->transform());
            }
        }
    }

    bool Seen(const char* kind) const { return seen_.contains(kind); }

    nlohmann::json ToJson() const { return seen_; }

private:
    std::vector<std::regex> patterns_;
    std::map<std::string, std::map<std::string, int>> seen_;

    // The nearest object up from a drawn renderer whose name is a look's.
    void Name(const platform::Transform& drawn) {
        for (const platform::Transform* at = &drawn; at != nullptr; at = at->parent()) {
            const std::string& name = at->gameObject().name();
            for (std::size_t i = 0; i < kKinds.size(); ++i) {
                std::smatch match;
                if (std::regex_match(name, match, patterns_[i])) {
                    seen_[kKinds[i].name][name] = std::stoi(match[1].str());
                    return;
                }
            }
        }
    }
};

RVItem* MascotPickupShown() {
    for (RVItem* item : platform::Object::FindObjectsOfType<RVItem>()) {
        if (item->Type() == RVItemType::Mascot) {
            return item;
        }
    }
    return nullptr;
}

BuildingMoneySpawner* RichestPile() {
    BuildingMoneySpawner* richest = nullptr;
    for (BuildingMoneySpawner* pile : platform::Object::FindObjectsOfType<BuildingMoneySpawner>()) {
        if (pile->Money > 0 && (!richest || pile->Money > richest->Money)) {
            richest = pile;
        }
    }
    return richest;
}

// The sprite the HUD's money counter shows, and the one a last level-up would show: the folders they
// come from, empty when there is none.
nlohmann::json MoneyIcons(int stage) {
    const auto folderOf = [](const std::shared_ptr<const platform::Sprite>& sprite) {
        return sprite ? sprite->path().substr(0, sprite->path().rfind('/')) : std::string();
    };
    const MoneyUI* hud = MoneyUI::Existing();
    const int next = std::min(stage + 1, kStages);
    return {{"counter", hud && hud->moneyIcon ? folderOf(hud->moneyIcon->sprite()) : ""},
            {"counterName",
             hud && hud->moneyIcon && hud->moneyIcon->sprite() ? hud->moneyIcon->sprite()->name() : ""},
            {"levelUp", folderOf(TALMERIX::ResourcesPoolingManager::Instance().GetSprite(
                            "UI_Money_Icon_st" + std::to_string(next)))}};
}

// The player declines the popup of a pickup other than the mascot's, if one is open; false when its
// cancel button could not be tapped.
bool DeclineOtherPickup(platform::Engine& engine) {
    ConfirmUI* popup = platform::Object::FindObjectOfType<ConfirmUI>();
    if (popup == nullptr || popup->_rvItemType == RVItemType::Mascot) {
        return true;
    }
    if (!testing_support::TapOrSayWhy(engine, popup->_cancelBTN.Get())) {
        return false;
    }
    engine.RunFrames(30);
    return true;
}

// Taps the button of a notice shown over the park, if one is; false when the finger could not press it.
bool CloseNotice(platform::Engine& engine) {
    for (platform::Button* button : platform::Object::FindObjectsOfType<platform::Button>()) {
        if (button->isActiveAndEnabled() &&
            std::ranges::find(kNoticeButtons, button->gameObject().name()) != kNoticeButtons.end()) {
            return testing_support::TapOrSayWhy(engine, button);
        }
    }
    return true;
}

bool Playable(const std::string& scene) {
    return platform::SceneManager::GetActiveScene().name() == scene && SceneChanger::IsReadyMove &&
           UIJoystick::Instance().isjoyStickMove && !Player::isProcessing;
}

// Lines about a look the game asked for and did not find: a pooled template by a name no template bears,
// or a model the worker table or pool lacks.
bool AboutAMissingLook(const std::string& line) {
    static const std::array<const char*, 4> kParts = {" 키가 없습니다.", "has no model", "names no model",
                                                      "이미지가 없습니다"};
    return std::ranges::any_of(kParts,
                               [&line](const char* part) { return line.find(part) != std::string::npos; });
}

class StageLooksPlay : public testing_support::GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::string scene = SceneOf(GetParam());
        PlantJson("User", UserSelecting(GetParam()));
        PlantJson("Tutorial", R"({"TutorialCount":8,"GoodsShopTutorial":true,"SnackShopTutorial":true})");
        PlantJson(scene, StageBuilt(GetParam()));
        PlantJson(scene + "_Trigger",
                  R"({"_savetriggerdata":{},"_remainingtriggerkeydata":{},"_areatriggerdata":{}})");
    }

    std::filesystem::path SeenFile() const { return folder() / "seen.json"; }

    // Boots into the stage, watches the park until every kind but the mascot's was seen (walking onto a
    // money pile now and then), then takes the mascot pickup and watches the mascot dance.
    int Play() {
        const std::string scene = SceneOf(GetParam());
        const int stage = GetParam();
        const std::filesystem::path file = SeenFile();
        return RunGame([&scene, stage, &file](platform::Engine& engine) {
            Orrivane::UI::UiKitTypes::Register();
            Sightings sightings;
            nlohmann::json report;
            const auto write = [&] {
                report["seen"] = sightings.ToJson();
                std::ofstream(file) << report.dump();
            };
            if (!engine.RunUntil(kBootFrames, [&scene] { return Playable(scene); })) {
                return static_cast<int>(kBoot);
            }
            report["icons"] = MoneyIcons(stage);
            const auto parkSeen = [&sightings] {
                return std::ranges::all_of(kKinds.begin(), kKinds.end() - 2, [&sightings](const Kind& kind) {
                    return sightings.Seen(kind.name);
                });
            };
            const float end = platform::Time::time() + kWatchSeconds;
            float nextWalk = platform::Time::time() + kCollectEvery;
            while (!parkSeen() && platform::Time::time() < end) {
                engine.RunFrames(1);
                sightings.Look();
                if (platform::Time::time() >= nextWalk && !sightings.Seen("coin")) {
                    nextWalk = platform::Time::time() + kCollectEvery;
                    if (BuildingMoneySpawner* pile = RichestPile()) {
                        testing_support::WalkTo(engine, pile->transform().position(),
                                                [&] { sightings.Look(); });
                    }
                }
            }
            write();
            if (!engine.RunUntil(kPickupFrames, [&] {
                    sightings.Look();
                    return MascotPickupShown() != nullptr && Orrivane::Ads::AdManager::IsRewardedAdReady();
                })) {
                return static_cast<int>(kPickup);
            }
            sightings.Look();
            write();
            // A notice opened over the park, or the popup of another pickup walked over on the way, holds
            // the avatar: the player taps it away (declining the other pickup) before walking onto the
            // mascot pickup, again if need be.
            ConfirmUI* popup = nullptr;
            for (int attempt = 0; attempt < kWalkAttempts && popup == nullptr; ++attempt) {
                if (!CloseNotice(engine) || !DeclineOtherPickup(engine)) {
                    return static_cast<int>(kConfirm);
                }
                if (RVItem* pickup = MascotPickupShown()) {
                    testing_support::WalkTo(
                        engine, pickup->transform().position(), [&] { sightings.Look(); }, 60 * 12);
                }
                engine.RunUntil(60 * 3, [&popup] {
                    popup = platform::Object::FindObjectOfType<ConfirmUI>();
                    return popup != nullptr;
                });
                if (popup != nullptr && popup->_rvItemType != RVItemType::Mascot) {
                    popup = nullptr;
                }
            }
            if (popup == nullptr) {
                return static_cast<int>(kConfirm);
            }
            if (!testing_support::TapOrSayWhy(engine, popup->_confirmBTN.Get())) {
                return static_cast<int>(kConfirm);
            }
            // A notice that opens meanwhile is tapped away within the second it shows.
            const auto dancing = [&sightings] {
                sightings.Look();
                return DancingMascotManager::Instance().isOn && sightings.Seen("mascot");
            };
            bool danced = false;
            for (int second = 0; second < 60 && !danced; ++second) {
                if (!CloseNotice(engine)) {
                    return static_cast<int>(kDance);
                }
                danced = engine.RunUntil(60, dancing);
            }
            write();
            return danced ? static_cast<int>(kPlayed) : static_cast<int>(kDance);
        });
    }
};

TEST_P(StageLooksPlay, ThePlayerSeesTheStagesOwnLooks) {
    const int stage = GetParam();
    const int code = Play();
    EXPECT_EQ(code, 0) << SceneOf(stage) << ": "
                       << FailedWait(code,
                                     {"the stage to become playable", "the mascot pickup to show in the park",
                                      "the mascot pickup's confirm popup", "the mascot to dance"});
    std::ifstream file(SeenFile());
    ASSERT_TRUE(file.good()) << SceneOf(stage) << " was never watched";
    const nlohmann::json report = nlohmann::json::parse(file);
    const std::string folder = "Pools/Sprites/" + SceneOf(stage);
    EXPECT_EQ(report["icons"]["counter"], folder);
    EXPECT_EQ(report["icons"]["counterName"], "UI_Money_Icon_st" + std::to_string(stage));
    EXPECT_EQ(report["icons"]["levelUp"], folder);
    for (const Kind& kind : kKinds) {
        const nlohmann::json& seen = report["seen"].value(kind.name, nlohmann::json::object());
        EXPECT_FALSE(seen.empty()) << SceneOf(stage) << ": no " << kind.name << " was seen among "
                                   << report["seen"].dump();
        for (const auto& [name, bearing] : seen.items()) {
            EXPECT_EQ(bearing.get<int>(), stage)
                << SceneOf(stage) << " shows the " << kind.name << " " << name;
        }
    }
    for (const std::string& line : LoggedLines()) {
        EXPECT_FALSE(AboutAMissingLook(line)) << SceneOf(stage) << " logged: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageLooksPlay, testing::Range(1, kStages + 1),
                         [](const testing::TestParamInfo<int>& info) { return SceneOf(info.param); });

}  // namespace
