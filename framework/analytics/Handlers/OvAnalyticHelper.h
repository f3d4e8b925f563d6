#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/CustomEventDoubleParam.h"
#include "framework/analytics/CustomEventLongParam.h"
#include "framework/analytics/CustomEventStringParam.h"
#include "framework/analytics/Server/Model/PfData.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// Builds the publisher's server records (ad revenue, purchases, custom events, performance) from the
// caller's figures and the profile, session, device and installation records, and hands them to the server
// log when this version writes server records. It also holds the player's A/B group, which every record
// carries.
class OvAnalyticHelper {
public:
    // The ad kinds of an ad-revenue record, written by name.
    enum class AdFormat : std::int32_t { reward = 0, interstitial = 1 };
    // The product kinds of a purchase record, written by name.
    enum class ItemCategory : std::int32_t { inapp = 0, subscription = 1 };

    // Every record of this run says "on" and "<key>_<value>" from now on.
    static void SetAbStatus(const std::string& abTestKey, const std::string& abTestValue);
    // One paid ad impression.
    static void Log(AdFormat ad_format, const std::string& placement, const std::string& ad_unit_id,
                    const std::string& network, const std::string& ad_placement,
                    const std::optional<std::string>& waterfall, double revenue);
    // One completed purchase; the profile's purchase count already counts it. `price` in currency units.
    static void Log(ItemCategory category, const std::string& productId, float price);
    // One custom event with the player's figures; empty texts are left out, and a parameter named like a
    // record member takes that member's place.
    static void Log(const std::string& eventName, const std::vector<CustomEventStringParam>& stringParams,
                    const std::vector<CustomEventLongParam>& longParams,
                    const std::vector<CustomEventDoubleParam>& doubleParams, bool immediately);
    // One measurement window of the frame rate.
    static void Log(int playtime, float minFps, float maxFps, float avgFps);
    // The performance record of one measurement window, frame rates truncated to whole numbers.
    static Analytics::Server::Model::PfData PerformanceRecord(int playtime, float minFps, float maxFps,
                                                              float avgFps);

private:
    // A record of type T with the basic information filled.
    template <typename T>
    static T CollectBasicInfo();
    // Runs `build` and hands its record on when the version gate lets it; a record that cannot be built
    // (the session tracker not started) is logged and dropped.
    template <typename Build>
    static void Send(const char* kind, Build build);
    // Today's UTC date, "yyyy-MM-dd".
    static std::string Today();

    static inline std::optional<std::string> _abStatus;
    static inline std::optional<std::string> _abConfig;
};

constexpr auto EnumMembers(OvAnalyticHelper::AdFormat) {
    using E = OvAnalyticHelper::AdFormat;
    return std::to_array<platform::EnumMember<E>>({{E::reward, "reward"}, {E::interstitial, "interstitial"}});
}

constexpr auto EnumMembers(OvAnalyticHelper::ItemCategory) {
    using E = OvAnalyticHelper::ItemCategory;
    return std::to_array<platform::EnumMember<E>>({{E::inapp, "inapp"}, {E::subscription, "subscription"}});
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
