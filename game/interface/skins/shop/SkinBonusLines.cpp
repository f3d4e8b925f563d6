/*
 * Collects the bonuses of the viewed skin as lines ready to print. A fixed table of candidates is
 * filled from UserSkinStat, the ones the skin lacks are dropped, and the rest get their value text
 * from Shortest. Nothing is kept between calls, so a result reflects what UserSkinStat holds at
 * that moment.
 */
#include "game/interface/skins/shop/SkinBonusLines.h"

#include <charconv>

#include "game/interface/skins/UserSkinStat.h"

namespace TALMERIX::UI {

std::string SkinBonusLines::Shortest(float value) {
    // The longest text at seven digits, such as -1.234567e-38, takes 13 characters, so the
    // conversion cannot run out of room.
    char text[32];
    // The general format drops trailing zeros and rounds to the digit limit: 12.5 prints as 12.5
    // and 15.000001 as 15. From 10000000 upwards it switches to an exponent, as in 1e+07.
    const auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::general, kDigits);
    // to_chars writes no terminating zero, so the end pointer has to mark where the text stops.
    return std::string(text, written.ptr);
}

std::vector<SkinBonusLines::Line> SkinBonusLines::Lines() {
    using S = UserSkinStat;
    constexpr int viewed = S::kViewed;
    struct Entry {
        SkillCategory category;
        SkillType type;
        bool present;
        int title;
        float value;
        const char* suffix;
    };
    // The row order is the order of the result. The getters run for absent bonuses too, so a value
    // means something only together with its `present` flag. Active speed rows carry a percent
    // sign; power rows and passive rows print a plain number.
    const Entry entries[] = {
        {SkillCategory::Player, SkillType::ActiveSkill, S::IsPlayerPowerUpStat(), kPowerTitle,
         S::GetPlayerPowerUp(viewed), ""},
        {SkillCategory::Player, SkillType::ActiveSkill, S::IsPlayerSpeedStat(), kSpeedTitle,
         S::GetPlayerSpeedUp(viewed), "%"},
        {SkillCategory::Player, SkillType::PassiveSkill, S::IsPassivePlayerSpeed(viewed), kSpeedTitle,
         S::GetModelingPassivePlayerSpeed(), ""},
        {SkillCategory::AllStaff, SkillType::ActiveSkill, S::IsAllWorkerPowerUpStat(), kPowerTitle,
         S::GetAllWorkerPowerUp(viewed), ""},
        {SkillCategory::AllStaff, SkillType::ActiveSkill, S::IsAllWorkerSpeedUpStat(), kSpeedTitle,
         S::GetAllWorkerSpeedUp(viewed), "%"},
        {SkillCategory::Cleaner, SkillType::ActiveSkill, S::IsCleanPowerUpStat(), kPowerTitle,
         S::GetCleanWorkerPowerUp(viewed), ""},
        {SkillCategory::Cleaner, SkillType::ActiveSkill, S::IsCleanSpeedUpStat(), kSpeedTitle,
         S::GetCleanWorkerSpeedUp(viewed), "%"},
        {SkillCategory::Cleaner, SkillType::PassiveSkill, S::IsPassiveCleanWorkerPower(viewed), kPowerTitle,
         S::GetPassiveCleanWorkerPower(), ""},
        {SkillCategory::Mechanic, SkillType::ActiveSkill, S::IsMaintenancePowerUpStat(), kPowerTitle,
         S::GetMaintenanceWorkerPowerUp(viewed), ""},
        {SkillCategory::Mechanic, SkillType::ActiveSkill, S::IsMaintenanceSpeedUpStat(), kSpeedTitle,
         S::GetMaintenanceWorkerSpeedUp(viewed), "%"},
        {SkillCategory::Carrier, SkillType::ActiveSkill, S::IsDeleveryPowerUpStat(), kPowerTitle,
         S::GetDeleveryWorkerPowerUp(viewed), ""},
        {SkillCategory::Carrier, SkillType::ActiveSkill, S::IsDeleverySpeedUpStat(), kSpeedTitle,
         S::GetDeleveryWorkerSpeedUp(viewed), "%"},
    };
    std::vector<Line> lines;
    for (const Entry& entry : entries) {
        if (entry.present) {
            // A value of 12.5 with the suffix "%" becomes "+12.5%".
            lines.push_back(
                {entry.category, entry.type, entry.title, "+" + Shortest(entry.value) + entry.suffix});
        }
    }
    return lines;
}

}  // namespace TALMERIX::UI
