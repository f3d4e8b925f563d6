/*
 * Checks that markers become icon names built around their number: labels end with it, as Purple
 * gives 7, while dots hold it before a fixed ending.
 */
#include "framework/util/icons/SelectIconUtil.h"

#include <gtest/gtest.h>

namespace Orrivane::Util {
namespace {

TEST(SelectIconUtilTest, MarkersAreNamedByTheirNumber) {
    EXPECT_EQ(SelectIconUtil::IconName(SelectIconUtil::LabelIcon::Gray), "sv_label_0");
    EXPECT_EQ(SelectIconUtil::IconName(SelectIconUtil::LabelIcon::Purple), "sv_label_7");
    EXPECT_EQ(SelectIconUtil::IconName(SelectIconUtil::Icon::CircleRed), "sv_icon_dot6_pix16_gizmo");
    EXPECT_EQ(SelectIconUtil::IconName(SelectIconUtil::Icon::DiamondGray), "sv_icon_dot8_pix16_gizmo");
}

}  // namespace
}  // namespace Orrivane::Util
