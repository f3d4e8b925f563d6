/*
 * Defines the effect ids and the table that pairs each id with its text. SFXManager turns an id
 * into its name and builds the clip's address from it, so the text here decides which file is
 * loaded.
 */
#pragma once

#include <array>
#include <cstdint>

#include "platform/runtime/records/EnumMember.h"

namespace TALMERIX::Sound {

// The sound effects; a member's name is its clip's file name.
enum class SFX : std::int32_t {
    // Values are written out and run from 0 to 25 without gaps, so moving a line changes no value.
    CleaningCompleteSE = 0,
    SE_Btn_Basic = 1,
    SE_Btn_Cancel = 2,
    SE_Btn_Open = 3,
    SE_Build = 4,
    SE_CashRegister = 5,
    SE_CashRegister_v3 = 6,
    SE_CollectMoney = 7,
    SE_CollectTube = 8,
    SE_Door_v2 = 9,
    SE_DoorClose_v1 = 10,
    SE_GoodsCashRegister = 11,
    SE_LevelUp = 12,
    SE_Local_Unlock = 13,
    SE_Map_Intro_v1 = 14,
    SE_Map_Outro_v1 = 15,
    SE_PhotoZoneSound = 16,
    SE_SpendMoney_v2 = 17,
    SE_StarArrived_v1 = 18,
    SE_StarArrived_v2 = 19,
    SE_TowelThrow = 20,
    SE_Upgrade = 21,
    SE_Upgrade_2 = 22,
    SE_UpgradePreviewSelect = 23,
    SE_UpgradeSuccess = 24,
    SE_SplashmoorIsOpened = 25,
};

// Lists the 26 members in value order, giving code that holds an id a way to its text.
constexpr auto EnumMembers(SFX) {
    // The array takes its size from the rows, so a new row needs no count to be changed. The
    // compiler does not compare the rows with the enum: a new member needs its own row here,
    // spelled like its clip file.
    return std::to_array<platform::EnumMember<SFX>>({
        {SFX::CleaningCompleteSE, "CleaningCompleteSE"},
        {SFX::SE_Btn_Basic, "SE_Btn_Basic"},
        {SFX::SE_Btn_Cancel, "SE_Btn_Cancel"},
        {SFX::SE_Btn_Open, "SE_Btn_Open"},
        {SFX::SE_Build, "SE_Build"},
        {SFX::SE_CashRegister, "SE_CashRegister"},
        {SFX::SE_CashRegister_v3, "SE_CashRegister_v3"},
        {SFX::SE_CollectMoney, "SE_CollectMoney"},
        {SFX::SE_CollectTube, "SE_CollectTube"},
        {SFX::SE_Door_v2, "SE_Door_v2"},
        {SFX::SE_DoorClose_v1, "SE_DoorClose_v1"},
        {SFX::SE_GoodsCashRegister, "SE_GoodsCashRegister"},
        {SFX::SE_LevelUp, "SE_LevelUp"},
        {SFX::SE_Local_Unlock, "SE_Local_Unlock"},
        {SFX::SE_Map_Intro_v1, "SE_Map_Intro_v1"},
        {SFX::SE_Map_Outro_v1, "SE_Map_Outro_v1"},
        {SFX::SE_PhotoZoneSound, "SE_PhotoZoneSound"},
        {SFX::SE_SpendMoney_v2, "SE_SpendMoney_v2"},
        {SFX::SE_StarArrived_v1, "SE_StarArrived_v1"},
        {SFX::SE_StarArrived_v2, "SE_StarArrived_v2"},
        {SFX::SE_TowelThrow, "SE_TowelThrow"},
        {SFX::SE_Upgrade, "SE_Upgrade"},
        {SFX::SE_Upgrade_2, "SE_Upgrade_2"},
        {SFX::SE_UpgradePreviewSelect, "SE_UpgradePreviewSelect"},
        {SFX::SE_UpgradeSuccess, "SE_UpgradeSuccess"},
        {SFX::SE_SplashmoorIsOpened, "SE_SplashmoorIsOpened"},
    });
}

}  // namespace TALMERIX::Sound
