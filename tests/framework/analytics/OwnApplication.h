#pragma once

#include <gtest/gtest.h>

#include "framework/app/BuildSetting.h"
#include "platform/core/loop/Application.h"

namespace testing_support {

// Makes the running application the build's own: the loaded build settings name its id, so the analytics
// hub registers its services' handlers. The test must have shipped build settings.
inline void MakeTheBuildsOwnApplication() {
    Orrivane::BuildTools::BuildSetting* settings = Orrivane::BuildTools::BuildSetting::singleton();
    ASSERT_NE(settings, nullptr) << "the test ships no build settings";
    settings->_bundleId = platform::Application::identifier();
}

}  // namespace testing_support
