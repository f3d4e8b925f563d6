/*
 * Decides whether an interstitial may be shown by running the configured tests in a fixed order
 * and stopping at the first refusal. Check sends a funnel event before each test, so the last
 * event sent shows how far a decision came. The cooldown reads the shared time of the last ad,
 * while the window start and counter live in the object and begin anew with each instance. Check
 * changes state as it decides, so it should be called once per intended show and not as a mere
 * query.
 */
#include "framework/ads/InterstitialRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ads/AdFunnel.h"
#include "framework/app/User.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/util/CollectionExtensions.h"
#include "framework/util/StringExtension.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/storage/PlayerPrefs.h"
#include "platform/runtime/text/Number.h"
#include "platform/runtime/text/Text.h"

namespace Orrivane::Ads {

using Core::AnalyticsV2::EInterstitialAdsFunnel;
using LaunchOps::Util::StringExtension;
using platform::Log;
using Statics::RemoteConfig;

bool InterstitialRules::Check(int stage) {
    AdFunnel::Send(EInterstitialAdsFunnel::ADFN_ISC_2_ON);
    // A missing or unreadable switch reads 0: interstitials stay off until the configuration says otherwise.
    if (StringExtension::RemoteConfigToInt(RemoteConfig::IS_ON) == 0) {
        Log::Info("[Orrivane.AdManager.CheckInterstitial] Is turned off.");
        return false;
    }
    AdFunnel::Send(EInterstitialAdsFunnel::ADFN_ISC_3_LV);
    // The start stage itself is allowed: with a start of 5, stage 4 is refused and stage 5 goes
    // on.
    if (StringExtension::RemoteConfigToInt(RemoteConfig::IS_START_LV) > stage) {
        Log::Info("[Orrivane.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: " +
                  std::to_string(Core::User::Stage()));
        return false;
    }
    AdFunnel::Send(EInterstitialAdsFunnel::ADFN_ISC_4_INTER);
    // The installation's first interstitial skips the cooldown but still goes through the window
    // cap.
    if (IsFirstInterstitial()) {
        SetToNotFirstInterstitial();
    } else if (!IsIntervalOver()) {
        return false;
    }
    AdFunnel::Send(EInterstitialAdsFunnel::ADFN_ISC_5_N_N);
    return WithinWindowCap();
}

bool InterstitialRules::WithinWindowCap() {
    const std::string text = StringExtension::RemoteConfigToString(RemoteConfig::IS_N_SECSHOW);
    // The parts are views into the text, which therefore has to stay alive in a local of its own.
    const std::vector<std::string_view> parts = platform::Text::Split(text, ';');
    // Without a window and a cap there is nothing to count against.
    if (parts.size() < 2) {
        return true;
    }
    const int windowSeconds = Util::CollectionExtensions::IntValue(parts[0]);
    const int cap = Util::CollectionExtensions::IntValue(parts[1]);
    const double now = platform::Time::realtimeSinceStartupAsDouble();
    // The initial start of minus infinity makes this true for the first decision. With "60;2", a
    // decision at second 100 opens a window and is not counted, those at 110 and 120 raise the
    // counter to 2, and one at 130 is refused. A new window opens only after second 160, as
    // exactly 60 seconds still belongs to the old one.
    if (now - windowStart > windowSeconds) {
        windowStart = now;
        windowCounter = 0;
        return true;
    }
    if (windowCounter++ < cap) {
        return true;
    }
    Log::Info("[Orrivane.AdManager.CheckInterstitial] More than " + std::to_string(cap) +
              " impressions were called per " + std::to_string(windowSeconds) + " seconds.");
    return false;
}

bool InterstitialRules::IsFirstInterstitial() {
    return !platform::PlayerPrefs::HasKey(KEY_FIRST_INTERSTITIAL);
}

void InterstitialRules::SetToNotFirstInterstitial() {
    // IsFirstInterstitial looks only for the key, so the stored number has no meaning.
    platform::PlayerPrefs::SetInt(KEY_FIRST_INTERSTITIAL, 1);
}

bool InterstitialRules::IsIntervalOver() {
    const int interval = StringExtension::RemoteConfigToInt(RemoteConfig::IS_INTERVAL);
    const double elapsed = platform::Time::realtimeSinceStartupAsDouble() - Core::User::LastAdTime;
    const std::string figures =
        platform::Number::ToString(elapsed) + ",  interval: " + std::to_string(interval);
    // A configured interval of 3 is raised to 5 seconds, while 30 stays 30; an elapsed time equal
    // to the limit passes. The cast gives std::max two arguments of the same type.
    if (elapsed < std::max(kMinIntervalSeconds, static_cast<double>(interval))) {
        Log::Info("[Orrivane.AdManager.IsIntervalOver] During cooldown. timeSec: " + figures);
        return false;
    }
    Log::Info("[Orrivane.AdManager.IsIntervalOver] interval is over. timesec: " + figures);
    return true;
}

}  // namespace Orrivane::Ads
