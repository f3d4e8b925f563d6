#include "game/data/saves/StageData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>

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
    stage.SaveWorkerKeys();
    EXPECT_THAT(
        platform::JsonRecord::Write(stage),
        testing::HasSubstr(
            R"({"workerdatas":{"Serve,Worker03":{"workType":0,"workCount":0,"HireWorker":true,"SpeedLevel":2,"PowerLevel":0},)"
            R"("Clean,Worker01":{"workType":0,"workCount":0,"HireWorker":false,"SpeedLevel":0,"PowerLevel":1},)"
            R"("Staff,Worker01":{"workType":0,"workCount":0,"HireWorker":false,"SpeedLevel":0,"PowerLevel":0}})"));
    EXPECT_EQ(std::prev(stage.buildingDatas.end())->first, FacilityKeys::TicketOffice);
}

}  // namespace
