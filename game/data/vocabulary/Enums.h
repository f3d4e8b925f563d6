#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

// Holder of the four enumerations the game code shares; their names are scene names, save-file keys and
// trigger-key parts, so names and values are part of those formats.
class Enums {
public:
    // The stages. Stage1..Stage7 are played; End marks the count; Stage8 has no table and no save file.
    enum class Stage : std::int32_t {
        Stage1 = 0,
        Stage2 = 1,
        Stage3 = 2,
        Stage4 = 3,
        Stage5 = 4,
        Stage6 = 5,
        Stage7 = 6,
        End = 7,
        Stage8 = 8,
    };

    // Kinds of staff and workers.
    enum class WorkType : std::int32_t {
        None = 0,
        Staff = 1,
        Clean = 2,
        Repair = 3,
        Delivery = 4,
        Serve = 5,
    };

    // The number of a worker within its work type.
    enum class WorkCount : std::int32_t {
        Worker01 = 0,
        Worker02 = 1,
        Worker03 = 2,
    };

    // The avatar's candy-paid upgrades.
    enum class Upgrade : std::int32_t {
        MoveSpeed = 0,
        Income = 1,
        MaintenanceSpeed = 2,
        Lucky = 3,
    };

    Enums() = delete;
};

constexpr auto EnumMembers(Enums::Stage) {
    using S = Enums::Stage;
    return std::to_array<platform::EnumMember<S>>({
        {S::Stage1, "Stage1"},
        {S::Stage2, "Stage2"},
        {S::Stage3, "Stage3"},
        {S::Stage4, "Stage4"},
        {S::Stage5, "Stage5"},
        {S::Stage6, "Stage6"},
        {S::Stage7, "Stage7"},
        {S::End, "End"},
        {S::Stage8, "Stage8"},
    });
}

constexpr auto EnumMembers(Enums::WorkType) {
    using W = Enums::WorkType;
    return std::to_array<platform::EnumMember<W>>({
        {W::None, "None"},
        {W::Staff, "Staff"},
        {W::Clean, "Clean"},
        {W::Repair, "Repair"},
        {W::Delivery, "Delivery"},
        {W::Serve, "Serve"},
    });
}

constexpr auto EnumMembers(Enums::WorkCount) {
    using W = Enums::WorkCount;
    return std::to_array<platform::EnumMember<W>>({
        {W::Worker01, "Worker01"},
        {W::Worker02, "Worker02"},
        {W::Worker03, "Worker03"},
    });
}

constexpr auto EnumMembers(Enums::Upgrade) {
    using U = Enums::Upgrade;
    return std::to_array<platform::EnumMember<U>>({
        {U::MoveSpeed, "MoveSpeed"},
        {U::Income, "Income"},
        {U::MaintenanceSpeed, "MaintenanceSpeed"},
        {U::Lucky, "Lucky"},
    });
}

// How many stages are played: the place of End among the members, 7 (not the member count, 9).
inline constexpr int kStageCount = static_cast<int>(Enums::Stage::End);
