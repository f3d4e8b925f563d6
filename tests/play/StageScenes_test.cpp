// The shipped stage scenes against their tables, one stage after the other: what the chain and the rides
// need of a scene is there, where the keys say, in the numbers the tables ask for.
#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/tables/DataBase.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Paths.h"

namespace {

using CSVParse::DataBase;
using nlohmann::json;

constexpr const char* kPads = "TALMERIX.Component.GameObjects.WUI.";
constexpr const char* kEnd = "End";
// The end marker's trigger type.
constexpr int kEndType = 12;

// The member `key` of `entry`, or an empty array.
const json& Member(const json& entry, const char* key) {
    static const json kNone = json::array();
    const auto found = entry.find(key);
    return found == entry.end() ? kNone : *found;
}

// One object of a scene with the names of the objects above it, nearest first.
struct Placed {
    const json* entry;
    std::vector<std::string> above;
};

class StageScene {
public:
    explicit StageScene(int stage) : name_("Stage" + std::to_string(stage)) {
        const auto root = platform::Paths::assetsPath();
        scene_ =
            json::parse(platform::Files::ReadAllText(root / "Scenes" / (name_ + ".json")).value_or("{}"));
        Walk(Member(scene_, "objects"), {});
        triggers_.Load(Text(name_ + "_TriggerInfo"));
    }

    const std::string& name() const { return name_; }
    const std::vector<Placed>& objects() const { return objects_; }
    const DataBase& triggers() const { return triggers_; }

    std::string Cell(const DataBase& table, int id, std::string_view column) const {
        const std::string_view* cell = table.Get(id, column);
        return cell ? std::string(*cell) : std::string();
    }

    // The objects named `name` that carry a component of `type`.
    std::vector<const Placed*> Named(const std::string& name, const std::string& type) const {
        std::vector<const Placed*> found;
        for (const Placed& placed : objects_) {
            if (placed.entry->value("name", "") == name && Component(*placed.entry, type)) {
                found.push_back(&placed);
            }
        }
        return found;
    }

    static const json* Component(const json& entry, const std::string& type) {
        for (const json& component : Member(entry, "components")) {
            if (component.value("type", "") == type) {
                return &component;
            }
        }
        return nullptr;
    }

    // Every component of `type` in the scene.
    std::vector<const json*> Components(const std::string& type) const {
        std::vector<const json*> found;
        for (const Placed& placed : objects_) {
            if (const json* component = Component(*placed.entry, type)) {
                found.push_back(component);
            }
        }
        return found;
    }

private:
    std::string name_;
    json scene_;
    std::vector<Placed> objects_;
    DataBase triggers_{"Triggers"};

    static std::string Text(const std::string& table) {
        const auto path = platform::Paths::assetsPath() / "StreamingAssets" / "StageData" / (table + ".csv");
        return platform::Files::ReadAllText(path).value_or("");
    }

    void Walk(const json& entries, const std::vector<std::string>& above) {
        for (const json& entry : entries) {
            objects_.push_back({&entry, above});
            std::vector<std::string> below = {entry.value("name", "")};
            below.insert(below.end(), above.begin(), above.end());
            Walk(Member(entry, "children"), below);
        }
    }
};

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
        const std::string key = stage.Cell(stage.triggers(), id, "TriggerKey");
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
        const std::string rowLevel = stage.Cell(stage.triggers(), id, "Level");
        if (!rowLevel.empty() && std::stoi(rowLevel) == level - 1) {
            return std::stoi(stage.Cell(stage.triggers(), id, "MaxStarPoint"));
        }
    }
    return 0;
}

TEST_P(StageScenesTest, EveryAreaHasItsCentreAndAGateThatOpensNoEarlierThanItsStarLimit) {
    const StageScene stage(GetParam());
    const std::vector<const json*> sets = stage.Components("TALMERIX.AreaSet");
    int areas = 0;
    for (int id = 0; id < stage.triggers().Count(); ++id) {
        areas += stage.Cell(stage.triggers(), id, "TriggerKey").starts_with("Area") ? 1 : 0;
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
            if (stage.Cell(stage.triggers(), id, "TriggerKey") == area + "_Unlock") {
                limit = std::stoi(stage.Cell(stage.triggers(), id, "LimitStarPoint"));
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

}  // namespace

INSTANTIATE_TEST_SUITE_P(EveryStage, StageScenesTest, testing::Range(1, 8),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Stage" + std::to_string(info.param);
                         });
