#include "framework/util/StringExtension.h"

#include <gtest/gtest.h>

namespace Orrivane::LaunchOps::Util {
namespace {

// Without a remote-configuration entry every reader answers its empty value rather than failing.
TEST(StringExtensionTest, AMissingKeyReadsAsZero) {
    EXPECT_EQ(StringExtension::RemoteConfigToString("NO_SUCH_KEY"), "");
    EXPECT_EQ(StringExtension::RemoteConfigToInt("NO_SUCH_KEY"), 0);
    EXPECT_EQ(StringExtension::RemoteConfigToLong("NO_SUCH_KEY"), 0);
    EXPECT_EQ(StringExtension::RemoteConfigToFloat("NO_SUCH_KEY"), 0.0f);
    EXPECT_EQ(StringExtension::RemoteConfigToDouble("NO_SUCH_KEY"), 0.0);
}

}  // namespace
}  // namespace Orrivane::LaunchOps::Util
