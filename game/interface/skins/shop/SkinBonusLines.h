#pragma once

#include <string>
#include <vector>

namespace TALMERIX::UI {

// The bonus lines of the viewed skin (UserSkinStat's viewed row), in the order the shop lists them.
class SkinBonusLines {
public:
    // Who a bonus is for, and whether it applies only while worn or for every owned skin.
    enum class SkillCategory { Player = 0, AllStaff = 1, Cleaner = 2, Mechanic = 3, Carrier = 4 };
    enum class SkillType { ActiveSkill = 0, PassiveSkill = 1 };

    // One line: its category, its title's language text and the printed value.
    struct Line {
        SkillCategory category;
        SkillType type;
        int titleText;
        std::string value;
    };

    // Language texts of the power and speed line titles.
    static constexpr int kPowerTitle = 0;
    static constexpr int kSpeedTitle = 1;

    // The present stats of the viewed row.
    static std::vector<Line> Lines();
    // Significant digits a float holds; a computed percentage prints without its rounding noise.
    static constexpr int kDigits = 7;
    // `value` in its shortest decimal form, to `kDigits` significant digits.
    static std::string Shortest(float value);
};

}  // namespace TALMERIX::UI
