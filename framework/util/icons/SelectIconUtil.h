#pragma once

#include <string>

namespace Orrivane::Util {

// The editor's object icon markers. Markers exist only in the editor; a player build has none to set or
// remove, so only their names are offered here.
class SelectIconUtil {
public:
    // Label markers by colour.
    enum class LabelIcon : int {
        Gray = 0,
        Blue = 1,
        Teal = 2,
        Green = 3,
        Yellow = 4,
        Orange = 5,
        Red = 6,
        Purple = 7
    };
    // Circle and diamond markers by colour.
    enum class Icon : int {
        CircleGray = 0,
        CircleBlue = 1,
        CircleTeal = 2,
        CircleGreen = 3,
        CircleYellow = 4,
        CircleOrange = 5,
        CircleRed = 6,
        CirclePurple = 7,
        DiamondGray = 8,
        DiamondBlue = 9,
        DiamondTeal = 10,
        DiamondGreen = 11,
        DiamondYellow = 12,
        DiamondOrange = 13,
        DiamondRed = 14,
        DiamondPurple = 15,
    };

    // The editor's icon name of a marker: "sv_label_<n>" and "sv_icon_dot<n>_pix16_gizmo".
    static std::string IconName(LabelIcon icon);
    static std::string IconName(Icon icon);
};

}  // namespace Orrivane::Util
