#pragma once

#include <limits>

namespace Orrivane::Ads {

// The publisher's frequency rules for interstitials, from the remote configuration: an on switch, a start
// stage, a cooldown after the last full-screen ad and a cap per time window. Each decision reports its
// steps as funnel events. Times are seconds on the engine's real-time clock, which never goes back.
class InterstitialRules {
public:
    // The preference present once the first interstitial of the installation has been decided.
    static constexpr const char* KEY_FIRST_INTERSTITIAL = "ov_am_is_ifi";
    // The shortest cooldown, whatever the configuration says.
    static constexpr double kMinIntervalSeconds = 5.0;

    // Start of the current window; none opened yet.
    double windowStart = -std::numeric_limits<double>::infinity();
    // Decisions counted in the current window.
    int windowCounter = 0;

    // Whether an interstitial may be shown now at `stage`.
    bool Check(int stage);
    // No interstitial of this installation has been decided yet.
    static bool IsFirstInterstitial();
    // Marks the first interstitial as decided.
    static void SetToNotFirstInterstitial();
    // The cooldown since the last full-screen ad is over.
    static bool IsIntervalOver();

private:
    // The window cap; a window of "IS_N_SECSHOW" allows one decision plus the cap.
    bool WithinWindowCap();
};

}  // namespace Orrivane::Ads
