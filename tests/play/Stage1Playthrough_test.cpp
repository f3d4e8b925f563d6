#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/park/TriggerManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/income/BuildingMoneySpawner.h"
#include "game/park/rides/Attraction_Type4.h"
#include "game/park/stars/LevelUp.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/storage/Files.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ParkDriver.h"
#include "tests/support/StageBoot.h"

namespace {

using TALMERIX::Component::GameObjects::Buildings::Building;
using testing_support::ParkDriver;

// No pad paid for this long, or a play this long, ends the play as a failure (game minutes). The park is
// played to its end in under half an hour; the cap leaves twice that and keeps a failing play short.
constexpr float kStallMinutes = 8.0f;
constexpr float kCapMinutes = 60.0f;

// What the device-info lookup logs when there is no network.
constexpr const char* kOfflineLookup = "Error fetching country code: Could not resolve host";

// The milestones of the park's story, in the order a player meets them. The tutorial breaks the first ride
// and keeps the next pads back until it is repaired, so the repair comes before the star points of the
// first level-up.
const std::vector<std::string> kStory = {
    "ticket office built",
    "first ride built",
    "first visitors served",
    "first towel-ride batch done",
    "breakdown repaired",
    "level-up closed",
    "Area01 opened",
    "Area02 opened",
    "End",
};
// Who the player hires through a pad, by the pad that hires them.
const std::map<std::string, std::string> kHires = {
    {"TicketOffice_Staff", "ticket office staff hired"}, {"SnackShop_Staff", "snack shop staff hired"},
    {"GoodsShop_01_Staff", "goods shop staff hired"},    {"Clean01Worker_Unlock", "cleaner hired"},
    {"Repair01Worker_Unlock", "repair worker hired"},    {"Delivery01Worker_Unlock", "delivery worker hired"},
    {"Serve01Worker_Unlock", "serving worker hired"},
};

// What the player does on the way, each at least once.
const std::map<std::string, ParkDriver::Chore> kChores = {
    {"pays pads", ParkDriver::Chore::Pay},
    {"collects piles", ParkDriver::Chore::CollectPile},
    {"serves from a serve pad", ParkDriver::Chore::Serve},
    {"repairs a ride", ParkDriver::Chore::Repair},
    {"picks up litter", ParkDriver::Chore::PickLitter},
    {"empties the stack into a trash box", ParkDriver::Chore::EmptyStack},
    {"serves food at a snack table", ParkDriver::Chore::ServeFood},
    {"fetches goods boxes from the storage hub", ParkDriver::Chore::FetchBoxes},
    {"delivers goods boxes to a goods shop", ParkDriver::Chore::DeliverBoxes},
};

Building* BuildingOf(FacilityKeys key) {
    return FacilityManager::Instance().GetBuilding(key);
}
bool Built(FacilityKeys key) {
    const Building* building = BuildingOf(key);
    return building && building->isBuilt();
}
bool PileFilled(FacilityKeys key) {
    const Building* building = BuildingOf(key);
    return building && building->_moneySpawner && building->_moneySpawner->Money > 0;
}
bool HasStaff(FacilityKeys key) {
    const Building* building = BuildingOf(key);
    return building && building->_buildingData() && building->_buildingData()->HireStaff;
}
bool HasWorker(Enums::WorkType type) {
    const auto& workers = TALMERIX::WorkerManager::Instance().moveWorkers;
    return std::any_of(workers.begin(), workers.end(), [type](const auto& worker) {
        return worker && worker->workType == type && worker->gameObject().activeInHierarchy();
    });
}
bool AreaOpen(const std::string& area) {
    return TALMERIX::Azurel::TriggerManager::Instance()._triggerSaveData._areatriggerdata.count(area) > 0;
}

// What the player sees of each hire once its pad is paid.
std::function<bool()> HireSeen(const std::string& pad) {
    static const std::map<std::string, std::function<bool()>> kSeen = {
        {"TicketOffice_Staff", [] { return HasStaff(FacilityKeys::TicketOffice); }},
        {"SnackShop_Staff", [] { return HasStaff(FacilityKeys::SnackShop); }},
        {"GoodsShop_01_Staff", [] { return HasStaff(FacilityKeys::GoodsShop_01); }},
        {"Clean01Worker_Unlock", [] { return HasWorker(Enums::WorkType::Clean); }},
        {"Repair01Worker_Unlock", [] { return HasWorker(Enums::WorkType::Repair); }},
        {"Delivery01Worker_Unlock", [] { return HasWorker(Enums::WorkType::Delivery); }},
        {"Serve01Worker_Unlock", [] { return HasWorker(Enums::WorkType::Serve); }},
    };
    return kSeen.at(pad);
}

// A ride seen broken and then running again.
std::function<bool()> RepairSeen() {
    auto broken = std::make_shared<bool>(false);
    return [broken] {
        for (const auto& [key, building] : FacilityManager::Instance()._buildingDic) {
            *broken = *broken || (building && building->isBroken);
        }
        if (!*broken) {
            return false;
        }
        for (const auto& [key, building] : FacilityManager::Instance()._buildingDic) {
            if (building && building->isBroken) {
                return false;
            }
        }
        return true;
    };
}

// The level-up popup seen open and then closed.
std::function<bool()> LevelUpClosedSeen() {
    auto opened = std::make_shared<bool>(false);
    return [opened] {
        auto* popup = platform::Object::FindObjectOfType<TALMERIX::Azurel::LevelUp>();
        const bool shown = popup && popup->gameObject().activeInHierarchy();
        *opened = *opened || shown;
        return *opened && !shown;
    };
}

bool TowelsThrown() {
    const Building* ride = BuildingOf(FacilityKeys::KidsRide01);
    const auto* towels =
        ride ? ride->gameObject().GetComponent<TALMERIX::Attraction::Attraction_Type4>() : nullptr;
    return towels && !towels->Trashes.empty();
}

void WatchTheStory(ParkDriver& driver) {
    driver.Watch("ticket office built", [] { return Built(FacilityKeys::TicketOffice); });
    driver.Watch("first ride built", [] { return Built(FacilityKeys::KidsRide01); });
    driver.Watch("first visitors served", [] { return PileFilled(FacilityKeys::TicketOffice); });
    driver.Watch("first towel-ride batch done", TowelsThrown);
    driver.Watch("breakdown repaired", RepairSeen());
    driver.Watch("level-up closed", LevelUpClosedSeen());
    driver.Watch("Area01 opened", [] { return AreaOpen("Area01_Unlock"); });
    driver.Watch("Area02 opened", [] { return AreaOpen("Area02_Unlock"); });
    for (const auto& [pad, hire] : kHires) {
        driver.Watch(hire, [&driver, pad = pad, seen = HireSeen(pad)] { return driver.Paid(pad) && seen(); });
    }
    driver.Watch("End", [] { return ParkDriver::ArmedKeys() == std::set<std::string>{"End"}; });
}

class Stage1Playthrough : public testing_support::GameTest {
protected:
    // The milestones the last play wrote, in the order seen.
    std::vector<std::string> Seen() const {
        const auto text = platform::Files::ReadAllText(folder() / "milestones.json");
        return text ? nlohmann::json::parse(*text)["seen"].get<std::vector<std::string>>()
                    : std::vector<std::string>{};
    }
    // How often the last play carried out each chore.
    nlohmann::json Chores() const {
        const auto text = platform::Files::ReadAllText(folder() / "milestones.json");
        return text ? nlohmann::json::parse(*text)["chores"] : nlohmann::json::object();
    }
    std::string WaitedFor() const {
        const auto text = platform::Files::ReadAllText(folder() / "milestones.json");
        return text ? nlohmann::json::parse(*text)["waited"].get<std::string>()
                    : "nothing: the play never ran";
    }
    static int Position(const std::vector<std::string>& seen, const std::string& name) {
        const auto found = std::find(seen.begin(), seen.end(), name);
        return found == seen.end() ? -1 : static_cast<int>(found - seen.begin());
    }
};

// A new player opens the game on an empty phone and plays Stage1 to its end with the stick and the
// windows' buttons alone: the park's story unfolds in order, every worker is hired through its pad, and
// at the end only "End" is left in the park's progress, with no error on the way.
TEST_F(Stage1Playthrough, ANewParkIsPlayedFromItsFirstPadToItsEnd) {
    const std::filesystem::path report = folder() / "milestones.json";
    const int code = RunGame([&report](platform::Engine& engine) {
        if (!testing_support::BootIntoStage1(engine)) {
            return 1;
        }
        ParkDriver driver(engine, kStallMinutes, kCapMinutes);
        WatchTheStory(driver);
        const ParkDriver::Outcome outcome = driver.PlayToEnd();
        nlohmann::json seen = nlohmann::json::array();
        for (const ParkDriver::Milestone& milestone : driver.milestones()) {
            seen.push_back(milestone.name);
        }
        nlohmann::json chores;
        for (const auto& [name, chore] : kChores) {
            chores[name] = driver.Done(chore);
        }
        platform::Files::WriteAllText(
            report,
            nlohmann::json{{"seen", seen}, {"chores", chores}, {"waited", driver.Situation()}}.dump());
        return 2 + static_cast<int>(outcome);
    });
    ASSERT_NE(code, 1) << "Stage1 did not become playable";
    const std::vector<std::string> outcomes = {"reached the end", "stalled: no pad paid for too long",
                                               "ran past the game-time cap", "left the avatar frozen",
                                               "met a window whose button could not be tapped"};
    const std::vector<std::string> seen = Seen();
    std::string story;
    for (const std::string& name : seen) {
        story += name + "; ";
    }
    const bool known = code >= 2 && code - 2 < static_cast<int>(outcomes.size());
    ASSERT_EQ(code, 2) << "the play "
                       << (known ? outcomes[static_cast<std::size_t>(code - 2)]
                                 : "ended with code " + std::to_string(code) + " (the game died)")
                       << ", waiting for " << WaitedFor() << "; seen: " << story;

    int last = -1;
    for (const std::string& milestone : kStory) {
        const int at = Position(seen, milestone);
        ASSERT_GE(at, 0) << "never saw: " << milestone << "; seen: " << story;
        EXPECT_GT(at, last) << milestone << " came out of order; seen: " << story;
        last = std::max(last, at);
    }
    for (const auto& [pad, hire] : kHires) {
        const int at = Position(seen, hire);
        EXPECT_GT(at, Position(seen, "first ride built"))
            << hire << " was not seen after the first ride; seen: " << story;
        EXPECT_LT(at, Position(seen, "End")) << hire << " was not seen before the end; seen: " << story;
    }
    const nlohmann::json chores = Chores();
    for (const auto& [name, chore] : kChores) {
        EXPECT_GT(chores.value(name, 0), 0) << "the player never " << name << "; chores: " << chores.dump();
    }
    const auto trigger = nlohmann::json::parse(SavedJson("Stage1_Trigger").value_or("null"));
    ASSERT_TRUE(trigger.is_object());
    EXPECT_EQ(trigger["_savetriggerdata"], nlohmann::json({{"End", 0}}));
    // The test machine is offline by design: the analytics' country lookup fails there and says so.
    std::vector<std::string> errors = LoggedErrors();
    std::erase_if(errors, [](const std::string& line) { return line.starts_with(kOfflineLookup); });
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
