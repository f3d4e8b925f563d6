/*
 * Takes a stage save through its full round trip: planted JSON is read by LocalDatabase::GetData,
 * changed in memory and written again. Workers live in two maps that have to be kept in step:
 * workerdatas has the text keys of the file, workerDatas the typed slots. LoadWorkerKeys fills the
 * typed map after a load, and SaveWorkerKeys carries it back before a write. Range checks need no
 * such call, as they happen inside GetData.
 */
#include "game/data/saves/StageData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "platform/core/storage/Files.h"
#include "tests/support/SaveFixture.h"

namespace {

using platform::testing::LogRecorder;
using TALMERIX::DB::StageData;

class StageDataTest : public testing_support::SaveTest {};

TEST_F(StageDataTest, WorkerKeysAreTheTwoNamesWithACommaBetween) {
    EXPECT_EQ(StageData::WorkerKey({Enums::WorkType::Repair, Enums::WorkCount::Worker02}), "Repair,Worker02");
}

TEST_F(StageDataTest, ALoadedStageKeepsTheFileOrderAndSkipsKeysThatNameNoSlot) {
    PlantJson("Stage2", R"({"workerdatas":{"Serve,Worker03":{"HireWorker":true,"SpeedLevel":2},)"
                        R"("Clean Worker01":{},"Cook,Worker01":{},"Clean,Worker01":{"PowerLevel":1}},)"
                        R"("buildingDatas":{"Viking":{"Level":2},"Rail01":{"Level":0,"Colour":3}}})");
    StageData stage;
    ASSERT_EQ(LocalDatabase::GetData("Stage2", stage), LocalDatabase::Source::File);
    // The recorder starts after the load, so its two errors come from LoadWorkerKeys: "Clean
    // Worker01" has no comma to split at, and "Cook,Worker01" does not resolve to a slot.
    LogRecorder log;
    stage.LoadWorkerKeys();
    EXPECT_EQ(log.count(platform::LogType::Error), 2);
    ASSERT_EQ(stage.workerDatas.size(), 2u);
    const auto first = stage.workerDatas.begin();
    EXPECT_EQ(first->first, StageData::WorkerSlot(Enums::WorkType::Serve, Enums::WorkCount::Worker03));
    EXPECT_TRUE(first->second.HireWorker);
    EXPECT_EQ(first->second.SpeedLevel, 2);
    EXPECT_EQ(stage.buildingDatas.begin()->first, FacilityKeys::Viking);

    // A new slot is appended after the file's own.
    stage.buildingDatas[FacilityKeys::TicketOffice].Level = 0;
    stage.workerDatas[{Enums::WorkType::Staff, Enums::WorkCount::Worker01}] = {};
    // The written JSON takes its workers from the text-keyed map, so without this step the Staff
    // slot added above would be missing from it.
    stage.SaveWorkerKeys();
    EXPECT_THAT(
        platform::JsonRecord::Write(stage),
        testing::HasSubstr(
            R"({"workerdatas":{"Serve,Worker03":{"workType":0,"workCount":0,"HireWorker":true,"SpeedLevel":2,"PowerLevel":0},)"
            R"("Clean,Worker01":{"workType":0,"workCount":0,"HireWorker":false,"SpeedLevel":0,"PowerLevel":1},)"
            R"("Staff,Worker01":{"workType":0,"workCount":0,"HireWorker":false,"SpeedLevel":0,"PowerLevel":0}})"));
    EXPECT_EQ(std::prev(stage.buildingDatas.end())->first, FacilityKeys::TicketOffice);
}

// A tampered stage file (a facility past its last level, negative variants, piles and worker levels) is
// brought back into range at load, each value logged, and the file as read is kept aside.
TEST_F(StageDataTest, ValuesOutOfRangeAreClampedAtLoadAndTheFileIsKeptAside) {
    PlantJson("Stage1", R"({"workerdatas":{"Clean,Worker01":{"SpeedLevel":-3,"PowerLevel":4}},)"
                        R"("buildingDatas":{"Viking":{"Level":9,"ModelingIndex":-1,"SaveMoney":-50},)"
                        R"("Rail01":{"Level":-7},"Office":{"Level":2,"SaveMoney":12}}})");
    StageData stage;
    // Here the recorder starts before the load, because the clamping under test runs within
    // GetData. Five values are out of range: SpeedLevel -3, Level 9, ModelingIndex -1, SaveMoney
    // -50 and Level -7.
    LogRecorder log;
    ASSERT_EQ(LocalDatabase::GetData("Stage1", stage), LocalDatabase::Source::File);
    EXPECT_EQ(stage.buildingDatas.at(FacilityKeys::Viking).Level, 2);
    EXPECT_EQ(stage.buildingDatas.at(FacilityKeys::Viking).ModelingIndex, 0);
    EXPECT_EQ(stage.buildingDatas.at(FacilityKeys::Viking).SaveMoney, 0);
    // The floor of a facility level is -1, not 0 as for the other clamped values, so -7 becomes
    // -1.
    EXPECT_EQ(stage.buildingDatas.at(FacilityKeys::Rail01).Level, -1);
    EXPECT_EQ(stage.buildingDatas.at(FacilityKeys::Office).Level, 2);
    EXPECT_EQ(stage.buildingDatas.at(FacilityKeys::Office).SaveMoney, 12);
    EXPECT_EQ(stage.workerdatas.at("Clean,Worker01").SpeedLevel, 0);
    EXPECT_EQ(stage.workerdatas.at("Clean,Worker01").PowerLevel, 4);
    EXPECT_EQ(log.count(platform::LogType::Error), 5);
    EXPECT_TRUE(
        platform::Files::Exists(SavePath("Stage1").string() + std::string(LocalDatabase::CorruptSuffix)));
}

}  // namespace
