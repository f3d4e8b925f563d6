// The shipped stage scenes against their tables, one stage after the other: what the chain and the rides
// need of a scene is there, where the keys say, in the numbers the tables ask for.
#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/park/facilities/WaitingLines.h"
#include "platform/core/loop/Engine.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"
#include "tests/support/StageSceneFile.h"
#include "tests/support/StageSceneNavigation.h"
#include "tests/support/StageSceneWalks.h"

namespace {

using nlohmann::json;
using testing_support::kBuilding;
using testing_support::kPads;
using testing_support::Placed;
using StageScene = testing_support::StageSceneFile;

constexpr const char* kFacility = "TALMERIX.Component.GameObjects.Buildings.Facility";
constexpr const char* kWorkerSet = "TALMERIX.Component.Worker.WorkerSet";
constexpr const char* kHub = "TALMERIX.Component.GoodsStorageTrigger";
constexpr const char* kEnd = "End";
// The navigation area of plain ground.
constexpr int kWalkable = 0;
// The end marker's trigger type.
constexpr int kEndType = 12;

const json& Member(const json& entry, const char* key) {
    return StageScene::Member(entry, key);
}

// The pad kind and the parent a trigger key names: a facility's pad under the facility, an area's in its
// area set, a worker's under its slot.
struct PadPlace {
    std::string type;
    std::string parent;
};

std::optional<PadPlace> PlaceOf(const std::string& key) {
    static const std::regex area(R"((Area0\d)_Unlock)");
    static const std::regex worker(R"(((Clean|Repair|Delivery|Serve)0\d)Worker_(Unlock|Lv\d))");
    static const std::regex facility(R"((.+)_(Unlock|Lv1|Lv2|Staff))");
    std::smatch parts;
    if (std::regex_match(key, parts, area)) {
        return PadPlace{"TALMERIX.AreaUnlockTrigger", parts[1]};
    }
    if (std::regex_match(key, parts, worker)) {
        return PadPlace{std::string(kPads) + "WorkerTrigger", parts[1]};
    }
    if (std::regex_match(key, parts, facility)) {
        const std::string kind = parts[2] == "Unlock"  ? "UnlockMoneyTrigger"
                                 : parts[2] == "Staff" ? "StaffTrigger"
                                                       : "UpgradeMoneyTrigger";
        return PadPlace{std::string(kPads) + kind, parts[1]};
    }
    return std::nullopt;
}

class StageScenesTest : public testing::TestWithParam<int> {};

TEST_P(StageScenesTest, EveryTableKeyHasOnePadOfItsKindUnderTheParentItNames) {
    const StageScene stage(GetParam());
    ASSERT_GT(stage.triggers().Count(), 0) << stage.name();
    for (int id = 0; id < stage.triggers().Count(); ++id) {
        const std::string key = StageScene::Cell(stage.triggers(), id, "TriggerKey");
        if (key == kEnd) {
            continue;
        }
        const std::optional<PadPlace> place = PlaceOf(key);
        ASSERT_TRUE(place) << stage.name() << ": no pad kind for " << key;
        const std::vector<const Placed*> pads = stage.Named(key, place->type);
        ASSERT_EQ(pads.size(), 1u) << stage.name() << ": pads of " << key;
        EXPECT_NE(std::ranges::find(pads.front()->above, place->parent), pads.front()->above.end())
            << stage.name() << ": " << key << " is not under " << place->parent;
    }
}

TEST_P(StageScenesTest, EndIsTheOneInertMarkerOutsideEveryFacilityAndArea) {
    const StageScene stage(GetParam());
    const std::vector<const Placed*> ends = stage.Named(kEnd, std::string(kPads) + "UnlockMoneyTrigger");
    ASSERT_EQ(ends.size(), 1u) << stage.name();
    const json* marker =
        StageScene::Component(*ends.front()->entry, std::string(kPads) + "UnlockMoneyTrigger");
    EXPECT_EQ((*marker)["fields"].value("TriggerType", -1), kEndType) << stage.name();
    for (const char* holder : {"Facilities", "Areas", "Workers"}) {
        EXPECT_EQ(std::ranges::find(ends.front()->above, holder), ends.front()->above.end())
            << stage.name() << ": End under " << holder;
    }
}

// The star points at which level `level` begins: level L ends at its row's MaxStarPoint.
int PointsStarting(const StageScene& stage, int level) {
    for (int id = 0; id < stage.triggers().Count(); ++id) {
        const std::string rowLevel = StageScene::Cell(stage.triggers(), id, "Level");
        if (!rowLevel.empty() && std::stoi(rowLevel) == level - 1) {
            return std::stoi(StageScene::Cell(stage.triggers(), id, "MaxStarPoint"));
        }
    }
    return 0;
}

TEST_P(StageScenesTest, EveryAreaHasItsCentreAndAGateThatOpensNoEarlierThanItsStarLimit) {
    const StageScene stage(GetParam());
    const std::vector<const json*> sets = stage.Components("TALMERIX.AreaSet");
    int areas = 0;
    for (int id = 0; id < stage.triggers().Count(); ++id) {
        areas += StageScene::Cell(stage.triggers(), id, "TriggerKey").starts_with("Area") ? 1 : 0;
    }
    ASSERT_EQ(static_cast<int>(sets.size()), areas) << stage.name();
    for (const json* set : sets) {
        EXPECT_TRUE((*set)["fields"].contains("centerPos") && !(*set)["fields"]["centerPos"].is_null())
            << stage.name() << ": area " << (*set)["fields"].value("Area", 0);
    }
    for (const Placed& placed : stage.objects()) {
        const json* gate = StageScene::Component(*placed.entry, "TALMERIX.Azurel.LockTrigger");
        if (!gate) {
            continue;
        }
        const std::string area = placed.above.empty() ? "" : placed.above.front();
        int limit = -1;
        for (int id = 0; id < stage.triggers().Count(); ++id) {
            if (StageScene::Cell(stage.triggers(), id, "TriggerKey") == area + "_Unlock") {
                limit = std::stoi(StageScene::Cell(stage.triggers(), id, "LimitStarPoint"));
            }
        }
        ASSERT_GE(limit, 0) << stage.name() << ": a gate outside every area, under " << area;
        const int level = (*gate)["fields"].value("_unlocklevel", 0);
        EXPECT_GE(PointsStarting(stage, level), limit) << stage.name() << ": " << area << " opens too early";
        EXPECT_LT(PointsStarting(stage, level - 1), limit)
            << stage.name() << ": " << area << " opens too late";
    }
}

TEST_P(StageScenesTest, EverySeatRowHoldsItsLevelsRiders) {
    const StageScene stage(GetParam());
    static const std::regex seats(R"([lL]v(\d)_Attraction_[A-C])");
    int rides = 0;
    for (const Placed& placed : stage.objects()) {
        for (const json& component : Member(*placed.entry, "components")) {
            const json& fields = Member(component, "fields");
            if (!fields.contains("_maximumPeople")) {
                continue;
            }
            ++rides;
            for (const auto& [field, value] : fields.items()) {
                std::smatch parts;
                if (std::regex_match(field, parts, seats)) {
                    const int level = std::stoi(parts[1]);
                    EXPECT_GE(value.size(), fields["_maximumPeople"][level].get<std::size_t>())
                        << stage.name() << ": " << placed.above.back() << " " << field;
                }
            }
        }
    }
    EXPECT_GT(rides, 0) << stage.name();
}

TEST_P(StageScenesTest, CountersHaveTwoCreationPointsAndGoodsShopsFourDisplayPoints) {
    const StageScene stage(GetParam());
    for (const json* shop : stage.Components("TALMERIX.SnackShop")) {
        EXPECT_GE((*shop)["fields"]["foodsCreatePos"].size(), 2u) << stage.name();
    }
    const std::vector<const json*> goods = stage.Components("GoodsShop");
    EXPECT_FALSE(goods.empty()) << stage.name();
    for (const json* shop : goods) {
        EXPECT_GE((*shop)["fields"]["attachPoint"].size(), 4u) << stage.name();
    }
}

TEST_P(StageScenesTest, TowelRidesHaveTowelPoints) {
    const StageScene stage(GetParam());
    for (const json* ride : stage.Components("TALMERIX.Attraction.Attraction_Type4")) {
        if (ride->contains("fields") && (*ride)["fields"].contains("trashPoint")) {
            EXPECT_FALSE((*ride)["fields"]["trashPoint"].empty()) << stage.name();
        }
    }
}

// The visitors a building's lines must hold: a seated batch ride sets its capacity to its level's batch
// (the largest of them counts), every other building keeps its scene capacity.
int WaitingCapacity(const json& entry, const json& building) {
    for (const json& component : Member(entry, "components")) {
        const json& batches = Member(StageScene::Fields(component), "_maximumPeople");
        if (!batches.empty()) {
            return *std::ranges::max_element(batches, {}, [](const json& n) { return n.get<int>(); });
        }
    }
    return building.value("_maxWaitingVisitor", 0);
}

// The visitors that stand in line `line` of `lines` when `capacity` are dealt over the lines in turn.
int DealtTo(int line, int lines, int capacity) {
    return line < capacity ? (capacity - line + lines - 1) / lines : 0;
}

// The first two of the first `count` slots that stand closer than `apart`.
std::optional<std::pair<int, int>> Crowded(const std::vector<platform::Vector3>& slots, int count,
                                           float apart) {
    for (int a = 0; a < count; ++a) {
        for (int b = a + 1; b < count; ++b) {
            if (platform::Vector3::Distance(slots[a], slots[b]) < apart) {
                return std::pair{a, b};
            }
        }
    }
    return std::nullopt;
}

TEST_P(StageScenesTest, EveryLineStandsItsShareOfTheCapacityAtTheQueueSpacing) {
    const StageScene stage(GetParam());
    constexpr float kApart = WaitingLines<int>::queueSpacing / 2;
    int buildings = 0;
    for (const Placed* placed : stage.Carrying(kBuilding)) {
        if (placed->above.empty() || placed->above.front() == "MainPlace") {
            continue;
        }
        ++buildings;
        const std::string facility = stage.name() + " " + placed->above.front();
        const json& building = StageScene::Fields(*StageScene::Component(*placed->entry, kBuilding));
        const int lines = building.value("_colWaitingVisitor", 1);
        ASSERT_TRUE(lines >= 1 && lines <= 8) << facility << ": " << lines << " lines";
        EXPECT_GE(stage.ReferencedAll(Member(building, "line1Point")).size(), 2u) << facility;
        const int capacity = WaitingCapacity(*placed->entry, building);
        for (int line = 0; line < lines; ++line) {
            const auto slots =
                stage.LineSlots(Member(building, ("line" + std::to_string(line + 1) + "Point").c_str()));
            const int standing = DealtTo(line, lines, capacity);
            ASSERT_GE(static_cast<int>(slots.size()), standing) << facility << " line " << line + 1;
            const std::optional<std::pair<int, int>> crowded = Crowded(slots, standing, kApart);
            EXPECT_FALSE(crowded) << facility << " line " << line + 1 << ": places " << crowded->first
                                  << " and " << crowded->second << " of " << standing
                                  << " stand on each other";
        }
    }
    EXPECT_GT(buildings, 0) << stage.name();
}

TEST_P(StageScenesTest, EveryPadAndPileIsReachableOnTheMeshFromTheAvatarsStart) {
    const StageScene stage(GetParam());
    const testing_support::StageSceneNavigation navigation(stage);
    ASSERT_NE(navigation.mesh(), nullptr) << stage.name() << ": no bake of the scene's walkable surfaces";
    const std::vector<const Placed*> avatars = stage.Named("Player", "TALMERIX.Component.Players.Player");
    ASSERT_EQ(avatars.size(), 1u) << stage.name();
    const platform::Vector3 start = avatars.front()->position();
    const int mask = testing_support::StageSceneNavigation::AreaMaskOf(*avatars.front()->entry);
    const std::vector<testing_support::Goal> goals = testing_support::AvatarGoals(stage);
    EXPECT_GT(goals.size(), 10u) << stage.name();
    for (const testing_support::Goal& goal : goals) {
        EXPECT_TRUE(navigation.Reaches(start, goal.position, mask))
            << stage.name() << ": the avatar cannot walk to " << goal.what;
    }
}

TEST_P(StageScenesTest, EveryLinePlaceSeatAndTheExitIsReachableOnTheMeshFromTheVisitorEntrance) {
    const StageScene stage(GetParam());
    const testing_support::StageSceneNavigation navigation(stage);
    ASSERT_NE(navigation.mesh(), nullptr) << stage.name() << ": no bake of the scene's walkable surfaces";
    const std::vector<const Placed*> spawners = stage.Carrying("TALMERIX.Component.Visitors.VisitorSpawner");
    ASSERT_EQ(spawners.size(), 1u) << stage.name();
    const json& spawner = StageScene::Fields(
        *StageScene::Component(*spawners.front()->entry, "TALMERIX.Component.Visitors.VisitorSpawner"));
    const platform::Vector3 entrance =
        spawners.front()->position() + StageScene::Vector(spawner, "_enterPos", platform::Vector3::zero());
    const json visitor = StageScene::Resource("Pools/Obj/Visitor");
    ASSERT_TRUE(visitor.is_object() && visitor.contains("object"));
    const int mask = testing_support::StageSceneNavigation::AreaMaskOf(visitor["object"]);
    std::vector<testing_support::Goal> goals = testing_support::VisitorGoals(stage);
    goals.push_back(
        {"the park exit",
         spawners.front()->position() + StageScene::Vector(spawner, "_exitPos", platform::Vector3::zero())});
    for (const testing_support::Goal& goal : goals) {
        EXPECT_TRUE(navigation.Reaches(entrance, goal.position, mask))
            << stage.name() << ": a visitor cannot walk to " << goal.what;
    }
}

// An engine whose physics has read the shipped layer names and matrix.
struct ShippedLayers {
    platform::Engine engine;
    ShippedLayers() { platform::PhysicsScene::Current(); }
};

// The named layers that the layer matrix lets meet `layer`.
std::vector<std::string> LayersMeeting(int layer) {
    std::vector<std::string> names;
    for (int other = 0; other < platform::LayerMask::kLayerCount; ++other) {
        if (!platform::LayerMask::LayerToName(other).empty() &&
            !platform::Physics::GetIgnoreLayerCollision(layer, other)) {
            names.push_back(platform::LayerMask::LayerToName(other));
        }
    }
    return names;
}

// A money pile pays whoever stands in it and a line ride's boarding and alighting volumes board or
// alight whatever enters them, so the layer matrix must keep everyone else out: a pile's layer meets the
// avatar's alone and only the avatar is on it, a volume's layer meets the seats' alone and only the line
// rides' seats are on that.
TEST_P(StageScenesTest, OnlySeatsReachTheBoardingVolumesAndOnlyTheAvatarThePiles) {
    const StageScene stage(GetParam());
    const ShippedLayers layers;
    const std::vector<std::pair<std::string, std::string>> kGuarded = {
        {"TALMERIX.Component.GameObjects.Buildings.BuildingMoneySpawner", "Player"},
        {"TALMERIX.OnTriggerStartBox", "Seat"},
        {"TALMERIX.OnTriggerEndBox", "Seat"}};
    std::set<std::string> lineRides;
    for (const Placed* ride : stage.Carrying("TALMERIX.Attraction_Type2")) {
        lineRides.insert(StageScene::FacilityOf(*ride));
    }
    for (const auto& [kind, only] : kGuarded) {
        const std::vector<const Placed*> volumes = stage.Carrying(kind);
        EXPECT_FALSE(volumes.empty() && kind.ends_with("Spawner")) << stage.name() << ": no money piles";
        for (const Placed* volume : volumes) {
            const std::string what = stage.name() + " " + volume->above.front() + " " + kind;
            EXPECT_EQ(LayersMeeting(volume->layer()), std::vector<std::string>{only}) << what;
        }
    }
    for (const Placed* placed : stage.Colliding()) {
        const std::string layer = platform::LayerMask::LayerToName(placed->layer());
        if (layer == "Player") {
            EXPECT_TRUE(StageScene::Component(*placed->entry, "TALMERIX.Component.Players.Player"))
                << stage.name() << ": " << placed->entry->value("name", "") << " is on the avatar's layer";
        }
        if (layer == "Seat") {
            EXPECT_TRUE(lineRides.contains(StageScene::FacilityOf(*placed)))
                << stage.name() << ": " << placed->entry->value("name", "")
                << " is on the seats' layer off a line ride";
        }
    }
}

// A facility shows one model at level 0 and three at every level above it, the premium one at index 2, and
// the camera has a view point for each; the building finds its level models as its first children.
TEST_P(StageScenesTest, EveryFacilityHasItsModelsAndAViewPointForEachWithThePremiumVariantAtIndexTwo) {
    const StageScene stage(GetParam());
    const auto facilities = stage.FacilitiesByKey();
    const auto maxLevels = stage.FacilityColumn("MaxLevel");
    ASSERT_FALSE(maxLevels.empty()) << stage.name();
    for (const auto& [key, maxLevel] : maxLevels) {
        const auto found = facilities.find(key);
        ASSERT_NE(found, facilities.end()) << stage.name() << ": no facility " << key;
        const json& facility = StageScene::Fields(*StageScene::Component(*found->second->entry, kFacility));
        EXPECT_TRUE(stage.Referenced(Member(facility, "_buildingViewPoint"))) << stage.name() << " " << key;
        const Placed* building = stage.Referenced(Member(facility, "_building"));
        ASSERT_TRUE(building) << stage.name() << " " << key;
        const json& levels = Member(*building->entry, "children");
        const json* viewPoints = StageScene::Component(*found->second->entry, "TALMERIX.DynamicViewpoint");
        ASSERT_TRUE(viewPoints) << stage.name() << " " << key;
        for (int level = 0; level <= maxLevel; ++level) {
            const std::size_t models = level == 0 ? 1u : 3u;
            ASSERT_GT(levels.size(), static_cast<std::size_t>(level)) << stage.name() << " " << key;
            EXPECT_GE(Member(levels[level], "children").size(), models)
                << stage.name() << " " << key << " level " << level;
            const json& points = Member(StageScene::Fields(*viewPoints),
                                        ("Lv" + std::to_string(level) + "_ViewPoint").c_str());
            EXPECT_GE(stage.ReferencedAll(points).size(), models)
                << stage.name() << " " << key << " level " << level << " view points";
        }
    }
    for (const json* gate : stage.Components("TALMERIX.Azurel.LockTrigger")) {
        EXPECT_TRUE(stage.Referenced(Member(StageScene::Fields(*gate), "_viewPoint")))
            << stage.name() << ": a gate without its view";
    }
}

// The camera looks through a facility that hides the avatar: each carries its see-through volume, a box on
// the layer the occlusion ray looks for, sized for every level it reaches when it is sized by level.
TEST_P(StageScenesTest, EveryFacilityHasItsSeeThroughVolume) {
    const StageScene stage(GetParam());
    const ShippedLayers layers;
    const auto facilities = stage.FacilitiesByKey();
    ASSERT_FALSE(facilities.empty()) << stage.name();
    const auto maxLevels = stage.FacilityColumn("MaxLevel");
    for (const auto& [key, facility] : facilities) {
        const json* volume = StageScene::Component(*facility->entry, "TALMERIX.FacilityBehindSystem");
        ASSERT_TRUE(volume) << stage.name() << " " << key;
        EXPECT_TRUE(StageScene::Component(*facility->entry, "platform.BoxCollider"))
            << stage.name() << " " << key;
        EXPECT_EQ(platform::LayerMask::LayerToName(facility->layer()), "FacilityBehind")
            << stage.name() << " " << key;
        const json& sizes = Member(StageScene::Fields(*volume), "levelColSizes");
        EXPECT_TRUE(sizes.empty() || static_cast<int>(sizes.size()) > maxLevels.at(key))
            << stage.name() << " " << key;
    }
}

// A ride that breaks down at some level (a maintenance cycle above 0) has its one repair pad.
TEST_P(StageScenesTest, EveryRideThatCanBreakHasOneRepairPad) {
    const StageScene stage(GetParam());
    std::map<std::string, int> pads;
    for (const Placed* pad : stage.Carrying("TALMERIX.Maintenance.MaintenanceTrigger")) {
        ++pads[StageScene::FacilityOf(*pad)];
    }
    int breaking = 0;
    for (const auto& [key, cycle0] : stage.FacilityColumn("Lv0_MaintenanceCycle")) {
        int cycle = cycle0;
        for (const char* column : {"Lv1_MaintenanceCycle", "Lv2_MaintenanceCycle"}) {
            cycle = std::max(cycle, stage.FacilityColumn(column)[key]);
        }
        breaking += cycle > 0 ? 1 : 0;
        EXPECT_EQ(pads[key], cycle > 0 ? 1 : 0) << stage.name() << ": repair pads of " << key;
    }
    EXPECT_GT(breaking, 0) << stage.name();
}

// The worker slots the chain hires into: one of each work type, under its own name.
TEST_P(StageScenesTest, TheFourWorkerSlotsStandUnderTheirNames) {
    const StageScene stage(GetParam());
    const std::vector<std::pair<std::string, int>> kSlots = {
        {"Clean01", 2}, {"Repair01", 3}, {"Delivery01", 4}, {"Serve01", 5}};
    for (const auto& [name, workType] : kSlots) {
        const std::vector<const Placed*> slots = stage.Named(name, kWorkerSet);
        ASSERT_EQ(slots.size(), 1u) << stage.name() << ": slots named " << name;
        EXPECT_EQ(StageScene::Fields(*StageScene::Component(*slots.front()->entry, kWorkerSet))
                      .value("workType", 0),
                  workType)
            << stage.name() << " " << name;
    }
}

// The kinds a stack can carry to a trash box: the loose cups, towels and wrappers the avatar and the cleaners
// pick up, and whatever kind a worker slot carries (a delivery or serving worker with a load no shop or
// table takes dumps it, and would stand with it for ever where no box takes it).
TEST_P(StageScenesTest, SomeTrashBoxTakesEveryCarriedKind) {
    const StageScene stage(GetParam());
    std::set<int> carried = {1, 2, 4};
    for (const json* slot : stage.Components(kWorkerSet)) {
        for (const json& kind : Member(StageScene::Fields(*slot), "trashTypes")) {
            carried.insert(kind.get<int>());
        }
    }
    std::set<int> taken;
    for (const json* box : stage.Components("TALMERIX.TrashBox")) {
        for (const json& kind : Member(StageScene::Fields(*box), "trashtype")) {
            taken.insert(kind.get<int>());
        }
    }
    for (const int kind : carried) {
        EXPECT_TRUE(taken.contains(kind)) << stage.name() << ": no trash box takes kind " << kind;
    }
}

// The staff room names the stage's one storage hub per kind of goods box the delivery workers carry, each
// with its storage slots.
TEST_P(StageScenesTest, TheStaffRoomHasAStorageHubForEveryGoodsBoxKind) {
    const StageScene stage(GetParam());
    const std::vector<const json*> rooms = stage.Components("StaffRoom");
    ASSERT_EQ(rooms.size(), 1u) << stage.name();
    const Placed* roomHub =
        stage.Referenced(Member(StageScene::Fields(*rooms.front()), "goodsStorageTrigger"));
    ASSERT_TRUE(roomHub && StageScene::Component(*roomHub->entry, kHub)) << stage.name();
    std::map<int, int> hubs;
    for (const json* hub : stage.Components(kHub)) {
        ++hubs[StageScene::Fields(*hub).value("trashType", -1)];
        EXPECT_FALSE(Member(StageScene::Fields(*hub), "goodsCreatePos").empty())
            << stage.name() << ": a hub without slots";
    }
    for (const json* slot : stage.Components(kWorkerSet)) {
        if (StageScene::Fields(*slot).value("workType", 0) == 4) {
            for (const json& kind : Member(StageScene::Fields(*slot), "trashTypes")) {
                EXPECT_EQ(hubs[kind.get<int>()], 1) << stage.name() << ": hubs of goods-box kind " << kind;
            }
        }
    }
}

// Visitors come in at the spawner's entrance, pass the ticket office's entrance and leave by its exit
// point and the park exit; a rest chair faces each seat and has towel points, a snack table has a chair and
// a food point per visitor it seats.
TEST_P(StageScenesTest, TheVisitorsHaveTheirEntranceAndExitAndEverySeatItsPoints) {
    const StageScene stage(GetParam());
    const std::vector<const json*> spawners = stage.Components("TALMERIX.Component.Visitors.VisitorSpawner");
    ASSERT_EQ(spawners.size(), 1u) << stage.name();
    const json& spawner = StageScene::Fields(*spawners.front());
    EXPECT_NE(StageScene::Vector(spawner, "_enterPos", {}), StageScene::Vector(spawner, "_exitPos", {}))
        << stage.name();
    const auto facilities = stage.FacilitiesByKey();
    ASSERT_TRUE(facilities.contains("TicketOffice")) << stage.name();
    const json& office =
        StageScene::Fields(*StageScene::Component(*facilities.at("TicketOffice")->entry, kFacility));
    const Placed* building = stage.Referenced(Member(office, "_building"));
    ASSERT_TRUE(building) << stage.name();
    const json& service = StageScene::Fields(*StageScene::Component(*building->entry, kBuilding));
    EXPECT_TRUE(stage.Referenced(Member(service, "_enterPos"))) << stage.name();
    EXPECT_TRUE(stage.Referenced(Member(service, "_leavePos"))) << stage.name();
    for (const json* chair : stage.Components("TALMERIX.Chair")) {
        const json& fields = StageScene::Fields(*chair);
        const std::size_t seats = stage.ReferencedAll(Member(fields, "seatPoint")).size();
        EXPECT_GT(seats, 0u) << stage.name();
        EXPECT_EQ(stage.ReferencedAll(Member(fields, "seatLookAtPoint")).size(), seats) << stage.name();
        EXPECT_FALSE(stage.ReferencedAll(Member(fields, "trashPoint")).empty()) << stage.name();
    }
    for (const Placed* table : stage.Carrying("TALMERIX.SnackShopTable")) {
        const int seats = StageScene::Fields(*StageScene::Component(*table->entry, "TALMERIX.SnackShopTable"))
                              .value("maxCount", 0);
        for (const char* part : {"chairPoint", "tablePoint"}) {
            const auto below = stage.Below(*table);
            const auto points = std::ranges::count_if(below, [part](const Placed* placed) {
                return placed->activeInHierarchy &&
                       placed->entry->value("name", "").find(part) != std::string::npos;
            });
            EXPECT_GE(points, seats) << stage.name() << " " << table->entry->value("name", "") << " " << part;
        }
    }
}

// Every walkable surface names its navigation area, one of the park's eight (a number outside them is
// taken as Walkable with an error at load), and the avatar and the visitors start on Walkable ground.
TEST_P(StageScenesTest, EveryWalkableSurfaceNamesItsNavigationArea) {
    const StageScene stage(GetParam());
    const std::vector<const Placed*> surfaces = stage.Carrying("platform.NavMeshWalkable");
    ASSERT_FALSE(surfaces.empty()) << stage.name();
    for (const Placed* surface : surfaces) {
        const json& fields =
            StageScene::Fields(*StageScene::Component(*surface->entry, "platform.NavMeshWalkable"));
        ASSERT_TRUE(fields.contains("area")) << stage.name() << ": " << surface->entry->value("name", "");
        EXPECT_TRUE(fields["area"].get<int>() >= 0 &&
                    fields["area"].get<int>() < platform::NavMesh::kAreaCount)
            << stage.name() << ": " << surface->entry->value("name", "") << " area " << fields["area"];
    }
    const testing_support::StageSceneNavigation navigation(stage);
    ASSERT_NE(navigation.mesh(), nullptr) << stage.name();
    const std::vector<const Placed*> avatars = stage.Named("Player", "TALMERIX.Component.Players.Player");
    const std::vector<const Placed*> spawners = stage.Carrying("TALMERIX.Component.Visitors.VisitorSpawner");
    ASSERT_TRUE(avatars.size() == 1 && spawners.size() == 1) << stage.name();
    EXPECT_EQ(navigation.AreaUnder(avatars.front()->position()), kWalkable) << stage.name();
    EXPECT_EQ(navigation.AreaUnder(spawners.front()->position()), kWalkable) << stage.name();
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(EveryStage, StageScenesTest, testing::Range(1, 8),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });
