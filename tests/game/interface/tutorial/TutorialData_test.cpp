#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/characters/stacks/TrashType.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TutorialOrder.h"
#include "game/interface/tutorial/TutorialScenes.h"
#include "game/park/shops/GoodsStorageTrigger.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "platform/runtime/records/Enum.h"
#include "tests/support/AvatarFixture.h"

namespace {

using TALMERIX::TutorialOrder;

// The shipped tutorial rows and the first stage's scene against what the park reports to the director.
class TutorialDataTest : public testing_support::AvatarTest {};

// What the park's callers count at each step: ticket-office visits at the two visit steps, the first
// ride's visits and the repairs; every other step waits for nothing.
TEST_F(TutorialDataTest, EveryRowWaitsOnlyForWhatTheParkCountsAtItsStep) {
    struct Expected {
        TutorialOrder order;
        std::string serviceTrigger;  // empty: none
        bool counted;
    };
    const Expected steps[] = {
        {TutorialOrder::Build_TicketOffice, "", false},
        {TutorialOrder::Build_Attraction01, "", false},
        {TutorialOrder::Visit_Themepark01, "TicketOffice", true},
        {TutorialOrder::Visit_Attraction01, "KidsRide01", true},
        {TutorialOrder::Maintenance_Attraction01, "KidsRide01", true},
        {TutorialOrder::Build_Attraction02, "", false},
        {TutorialOrder::Visit_Themepark02, "TicketOffice", true},
        {TutorialOrder::TutorialEnd_Trigger, "", false},
    };
    ASSERT_EQ(TALMERIX::GameInfo::TutorialData.size(), std::size(steps));
    for (const Expected& step : steps) {
        const auto& row = TALMERIX::GameInfo::TutorialData.at(step.order);
        const std::string name = platform::Enum<TutorialOrder>::Name(step.order);
        EXPECT_EQ(row.serviceTrigger, step.serviceTrigger) << name;
        if (!row.serviceTrigger.empty()) {
            EXPECT_TRUE(platform::Enum<FacilityKeys>::Parse(row.serviceTrigger).has_value()) << name;
        }
        if (step.counted) {
            EXPECT_GT(row.request, 0) << name;
        } else {
            EXPECT_EQ(row.request, -1) << name << " would wait for a count nothing reports";
        }
        for (const std::string& text : row.tutorialGuideText) {
            EXPECT_FALSE(text.empty()) << name;
        }
    }
}

// The goods-shop lesson waits for three carried boxes: the staff room's hub must make goods boxes and hand
// the avatar three, and the avatar must carry three.
TEST_F(TutorialDataTest, TheFirstStagesGoodsHubAndTheAvatarAllowTheLessonsThreeBoxes) {
    const auto text = platform::Files::ReadAllText(std::string(JUBILORA_ASSETS_DIR) + "/Scenes/Stage1.json");
    ASSERT_TRUE(text.has_value());
    const nlohmann::json scene = nlohmann::json::parse(*text);
    const nlohmann::json* hub = nullptr;
    const std::function<void(const nlohmann::json&)> look = [&](const nlohmann::json& entry) {
        if (entry.contains("components")) {
            for (const nlohmann::json& component : entry["components"]) {
                if (component.value("type", "") == "TALMERIX.Component.GoodsStorageTrigger") {
                    hub = &component;
                }
            }
        }
        if (entry.contains("children")) {
            for (const nlohmann::json& child : entry["children"]) {
                look(child);
            }
        }
    };
    for (const nlohmann::json& entry : scene["objects"]) {
        look(entry);
    }
    ASSERT_NE(hub, nullptr) << "Stage1 has no goods hub";
    const nlohmann::json& fields = (*hub)["fields"];
    EXPECT_EQ(fields.value("trashType", -1), static_cast<int>(TALMERIX::TrashType::GoodsBox));
    auto* defaults =
        platform::GameObject::Create("Hub")->AddComponent<TALMERIX::Component::GoodsStorageTrigger>();
    EXPECT_GE(fields.value("maxStackSize", defaults->maxStackSize),
              TALMERIX::Tutorial::TutorialScenes::kGoodsBoxes);
    EXPECT_GE(avatar().maxCount(), TALMERIX::Tutorial::TutorialScenes::kGoodsBoxes);
}

}  // namespace
