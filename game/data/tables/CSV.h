/*
 * Names the game's 24 tables and pairs each id with its text. The general tables come first, then
 * two blocks with one table per stage, in stage order.
 */
#pragma once

#include <array>

#include "platform/runtime/records/EnumMember.h"

// The game tables; member order is load order and each file is the member's name plus ".csv".
enum class CSV : int {
    // Only this first value is written; the rest count up from it, so inserting or moving a member
    // shifts the value of those after it, and the load order with them.
    TutorialSetting = 0,
    Localazation,
    PlayerUpgradeInfo,
    WorkerSetting,
    WorkerUpgradeInfo,
    SkinSetting_Player,
    SkinSetting_Visitor,
    IAP,
    RVItem,
    PassTicketCost,
    // Stage n's trigger table has the value 9 + n: 10 for stage 1, 16 for stage 7.
    Stage1_TriggerInfo,
    Stage2_TriggerInfo,
    Stage3_TriggerInfo,
    Stage4_TriggerInfo,
    Stage5_TriggerInfo,
    Stage6_TriggerInfo,
    Stage7_TriggerInfo,
    // Stage n's facility table has the value 16 + n, from 17 to 23, which is 7 above the same
    // stage's trigger table. A stage added to the block above would change both sums.
    Stage1_FacilityInfo,
    Stage2_FacilityInfo,
    Stage3_FacilityInfo,
    Stage4_FacilityInfo,
    Stage5_FacilityInfo,
    Stage6_FacilityInfo,
    Stage7_FacilityInfo,
};

// Gives each id the text that its file name is made from, so the spelling must match the file's
// exactly, "Localazation" included. The rows follow the enum's order; a new table needs both a
// member and a row, and the compiler does not notice a forgotten row.
constexpr auto EnumMembers(CSV) {
    return std::to_array<platform::EnumMember<CSV>>({{CSV::TutorialSetting, "TutorialSetting"},
                                                     {CSV::Localazation, "Localazation"},
                                                     {CSV::PlayerUpgradeInfo, "PlayerUpgradeInfo"},
                                                     {CSV::WorkerSetting, "WorkerSetting"},
                                                     {CSV::WorkerUpgradeInfo, "WorkerUpgradeInfo"},
                                                     {CSV::SkinSetting_Player, "SkinSetting_Player"},
                                                     {CSV::SkinSetting_Visitor, "SkinSetting_Visitor"},
                                                     {CSV::IAP, "IAP"},
                                                     {CSV::RVItem, "RVItem"},
                                                     {CSV::PassTicketCost, "PassTicketCost"},
                                                     {CSV::Stage1_TriggerInfo, "Stage1_TriggerInfo"},
                                                     {CSV::Stage2_TriggerInfo, "Stage2_TriggerInfo"},
                                                     {CSV::Stage3_TriggerInfo, "Stage3_TriggerInfo"},
                                                     {CSV::Stage4_TriggerInfo, "Stage4_TriggerInfo"},
                                                     {CSV::Stage5_TriggerInfo, "Stage5_TriggerInfo"},
                                                     {CSV::Stage6_TriggerInfo, "Stage6_TriggerInfo"},
                                                     {CSV::Stage7_TriggerInfo, "Stage7_TriggerInfo"},
                                                     {CSV::Stage1_FacilityInfo, "Stage1_FacilityInfo"},
                                                     {CSV::Stage2_FacilityInfo, "Stage2_FacilityInfo"},
                                                     {CSV::Stage3_FacilityInfo, "Stage3_FacilityInfo"},
                                                     {CSV::Stage4_FacilityInfo, "Stage4_FacilityInfo"},
                                                     {CSV::Stage5_FacilityInfo, "Stage5_FacilityInfo"},
                                                     {CSV::Stage6_FacilityInfo, "Stage6_FacilityInfo"},
                                                     {CSV::Stage7_FacilityInfo, "Stage7_FacilityInfo"}});
}
