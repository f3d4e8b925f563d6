/*
 * Builds each icon name from the marker's enum number, so LabelIcon::Teal gives "sv_label_2" and
 * Icon::DiamondGray gives "sv_icon_dot8_pix16_gizmo".
 */
#include "framework/util/icons/SelectIconUtil.h"

namespace Orrivane::Util {

std::string SelectIconUtil::IconName(LabelIcon icon) {
    return "sv_label_" + std::to_string(static_cast<int>(icon));
}

std::string SelectIconUtil::IconName(Icon icon) {
    return "sv_icon_dot" + std::to_string(static_cast<int>(icon)) + "_pix16_gizmo";
}

}  // namespace Orrivane::Util
