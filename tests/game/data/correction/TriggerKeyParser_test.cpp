/*
 * Checks how trigger keys are split into the thing they name and the kind of pad. Two
 * parameterized suites feed tables of keys to the facility and the worker reader, and each table
 * mixes keys that must parse with keys that must be refused. Accepted worker keys are also rebuilt
 * from the parsed result, which ties reading and writing to one format.
 */
#include "game/data/correction/TriggerKeyParser.h"

#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

using TALMERIX::Azurel::TriggerType;
using TALMERIX::Data::Correction::TriggerKeyParser;

struct FacilityCase {
    std::string key;
    // An empty optional marks a key that must be refused; the type in that row is then never
    // compared.
    std::optional<FacilityKeys> facility;
    TriggerType type;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct; failure messages then show the key.
void PrintTo(const FacilityCase& c, std::ostream* out) {
    *out << c.key;
}

class FacilityKeyTest : public ::testing::TestWithParam<FacilityCase> {};

TEST_P(FacilityKeyTest, ReadsTheFacilityAndItsPadKind) {
    const FacilityCase& c = GetParam();
    const auto pad = TriggerKeyParser::Facility(c.key);
    // Stops the test on a mismatch, so inside the branch below both optionals are known to hold a
    // value.
    ASSERT_EQ(pad.has_value(), c.facility.has_value()) << c.key;
    if (pad) {
        EXPECT_EQ(pad->facility, *c.facility) << c.key;
        EXPECT_EQ(pad->type, c.type) << c.key;
    }
}

// GoodsShop_01_Unlock has an underscore inside the facility name, so cutting at the first one
// would fail. GoodsShop_01 alone must be refused, because 01 is no pad kind, and Unlocked shows
// that a suffix has to match whole.
INSTANTIATE_TEST_SUITE_P(
    Keys, FacilityKeyTest,
    ::testing::Values(FacilityCase{"TicketOffice_Unlock", FacilityKeys::TicketOffice, TriggerType::_Unlock},
                      FacilityCase{"TicketOffice_Staff", FacilityKeys::TicketOffice, TriggerType::_Staff},
                      FacilityCase{"KidsRide01_Lv1", FacilityKeys::KidsRide01, TriggerType::_Lv1},
                      FacilityCase{"PhotoZone_Lv2", FacilityKeys::PhotoZone, TriggerType::_Lv2},
                      FacilityCase{"GoodsShop_01_Unlock", FacilityKeys::GoodsShop_01, TriggerType::_Unlock},
                      FacilityCase{"GoodsShop_03_Staff", FacilityKeys::GoodsShop_03, TriggerType::_Staff},
                      FacilityCase{"GoodsShop_01", std::nullopt, TriggerType::None},
                      FacilityCase{"Area01_Unlock", std::nullopt, TriggerType::None},
                      FacilityCase{"End", std::nullopt, TriggerType::None},
                      FacilityCase{"Clean01Worker_Unlock", std::nullopt, TriggerType::None},
                      FacilityCase{"Roller01_Unlocked", std::nullopt, TriggerType::None},
                      FacilityCase{"Office_Lv3", std::nullopt, TriggerType::None},
                      FacilityCase{"", std::nullopt, TriggerType::None}));

struct WorkerCase {
    std::string key;
    // When false, the slot and type in the row are placeholders that the test does not read.
    bool parses;
    Enums::WorkType workType;
    Enums::WorkCount workCount;
    TriggerType type;
};

void PrintTo(const WorkerCase& c, std::ostream* out) {
    *out << c.key;
}

class WorkerKeyTest : public ::testing::TestWithParam<WorkerCase> {};

TEST_P(WorkerKeyTest, ReadsTheSlotAndItsPadKind) {
    const WorkerCase& c = GetParam();
    const auto pad = TriggerKeyParser::Worker(c.key);
    ASSERT_EQ(pad.has_value(), c.parses) << c.key;
    if (pad) {
        EXPECT_EQ(pad->slot.first, c.workType) << c.key;
        EXPECT_EQ(pad->slot.second, c.workCount) << c.key;
        EXPECT_EQ(pad->type, c.type) << c.key;
        // Round trip: Clean, Worker01 and Worker_Unlock must give back exactly
        // Clean01Worker_Unlock.
        EXPECT_EQ(TriggerKeyParser::WorkerKey(pad->slot, pad->type), c.key);
    }
}

using W = Enums::WorkType;
using N = Enums::WorkCount;

// The refused rows sit just outside the accepted ones: worker 04 after 03, Lv4 after Lv3, an
// unknown work type, facility keys, and Clean0, which ends inside the slot number.
INSTANTIATE_TEST_SUITE_P(
    Keys, WorkerKeyTest,
    ::testing::Values(
        WorkerCase{"Clean01Worker_Unlock", true, W::Clean, N::Worker01, TriggerType::Worker_Unlock},
        WorkerCase{"Repair02Worker_Lv1", true, W::Repair, N::Worker02, TriggerType::Worker_Lv1},
        WorkerCase{"Serve03Worker_Lv3", true, W::Serve, N::Worker03, TriggerType::Worker_Lv3},
        WorkerCase{"Delivery01Worker_Lv2", true, W::Delivery, N::Worker01, TriggerType::Worker_Lv2},
        WorkerCase{"Clean04Worker_Unlock", false, W::None, N::Worker01, TriggerType::None},
        WorkerCase{"Clean01Worker_Lv4", false, W::None, N::Worker01, TriggerType::None},
        WorkerCase{"Janitor01Worker_Unlock", false, W::None, N::Worker01, TriggerType::None},
        WorkerCase{"KidsRide01_Unlock", false, W::None, N::Worker01, TriggerType::None},
        WorkerCase{"Clean0", false, W::None, N::Worker01, TriggerType::None},
        WorkerCase{"TicketOffice_Unlock", false, W::None, N::Worker01, TriggerType::None}));

}  // namespace
