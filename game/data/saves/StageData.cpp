/*
 * Converts worker records between the slot-keyed map and the text-keyed map that is saved, and
 * clamps loaded numbers. Clamping works on the text-keyed map, so it has to run before
 * LoadWorkerKeys copies those records. SaveWorkerKeys has to run before the record is written, or
 * changes made by slot are left out of the file.
 */
#include "game/data/saves/StageData.h"

#include <optional>

#include "game/data/saves/RangeClamp.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/records/Enum.h"

namespace TALMERIX::DB {

namespace {

std::optional<StageData::WorkerSlot> ParseWorkerKey(const std::string& key) {
    // For "Clean,Worker01" the comma is at 5, giving "Clean" and "Worker01". The split is at the
    // first comma, and both halves must parse for a slot to result.
    const std::size_t comma = key.find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    const auto type = platform::Enum<Enums::WorkType>::Parse(std::string_view(key).substr(0, comma));
    const auto count = platform::Enum<Enums::WorkCount>::Parse(std::string_view(key).substr(comma + 1));
    if (!type || !count) {
        return std::nullopt;
    }
    return StageData::WorkerSlot{*type, *count};
}

}  // namespace

std::string StageData::WorkerKey(const WorkerSlot& slot) {
    return platform::Enum<Enums::WorkType>::Name(slot.first) + "," +
           platform::Enum<Enums::WorkCount>::Name(slot.second);
}

void StageData::SaveWorkerKeys() {
    // Clearing first drops slots that no longer exist, along with text keys that LoadWorkerKeys
    // skipped.
    workerdatas.clear();
    for (const auto& [slot, worker] : workerDatas) {
        workerdatas[WorkerKey(slot)] = worker;
    }
}

void StageData::LoadWorkerKeys() {
    workerDatas.clear();
    for (const auto& [key, worker] : workerdatas) {
        if (const std::optional<WorkerSlot> slot = ParseWorkerKey(key)) {
            // If two keys parse to the same slot, the later record wins.
            workerDatas[*slot] = worker;
        } else {
            platform::Log::Error("[StageData] The worker key \"" + key +
                                 "\" names no worker slot; it is skipped.");
        }
    }
}

int StageData::ClampToKnownRanges() {
    int clamped = 0;
    for (auto& [facility, building] : buildingDatas) {
        const std::string name = "[StageData] buildingDatas." + platform::Enum<FacilityKeys>::Name(facility);
        // A Level of 7 becomes 2 and adds one to the count.
        clamped += RangeClamp::Between(building.Level, -1, 2, name + ".Level");
        clamped += RangeClamp::AtLeast(building.ModelingIndex, 0, name + ".ModelingIndex");
        clamped += RangeClamp::AtLeast(building.SaveMoney, 0, name + ".SaveMoney");
    }
    for (auto& [key, worker] : workerdatas) {
        const std::string name = "[StageData] workerdatas." + key;
        clamped += RangeClamp::AtLeast(worker.SpeedLevel, 0, name + ".SpeedLevel");
        clamped += RangeClamp::AtLeast(worker.PowerLevel, 0, name + ".PowerLevel");
    }
    return clamped;
}

}  // namespace TALMERIX::DB
