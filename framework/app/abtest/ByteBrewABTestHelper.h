#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/app/LogClassPrinter.h"

namespace Orrivane::Core::ABTestHelper {

// The A/B tests of the live-ops service: starts its SDK and, once the SDK's remote configuration has
// arrived, overwrites the shipped remote-configuration rows with the service's values for the same keys
// and records the player's test group for the publisher's records. Keys the sheet lacks are never read.
class ByteBrewABTestHelper {
public:
    // The resource of the SDK's settings template.
    static constexpr const char* SDK_PREFAB_PATH = "ByteBrew";
    // The remote key naming the running test; the key it names holds the player's group.
    static constexpr const char* AB_TEST_KEY = "AB_TEST";

    // The SDK's library has finished initialising.
    static bool IsInited();
    // Places the SDK's settings object and starts the SDK; a missing template is logged and nothing starts.
    static void Init();
    // Waits for the SDK's remote configuration, overwrites the sheet with it and answers whether any value
    // changed. A configuration that arrives late still overwrites.
    static void UpdateRemoveConfig(std::function<void(bool)> doneCallback);
    // The text with every character removed but printable ASCII other than the space, quotes, brackets,
    // braces, backslash and bar.
    static std::string Clean(std::string_view text);

private:
    // The overwrite, once the configuration has arrived.
    static bool Overwrite();
    // Records the running test and the player's group, when the service names a test.
    static void RecordTestGroup();

    static inline Util::LogClassPrinter _logPrinter{"ByteBrewABTestHelper", "#ee82ee"};
};

}  // namespace Orrivane::Core::ABTestHelper
