#pragma once

#include <functional>

namespace Orrivane::Ads {

// The single entry to interstitials, rewarded videos and the banner. The start-up sequence starts it once.
class AdManager {
public:
    // Starts the manager and calls `doneCallback` before returning.
    static void Init(const std::function<void()>& doneCallback);
};

}  // namespace Orrivane::Ads
