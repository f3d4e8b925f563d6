#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/ScriptableObject.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::Core::AnalyticsCommon {

// The attribution event tokens of the build, the settings asset "Orrivane/AdjustEventSettings": the
// first-open tokens, the milestone tokens (levels and ad impressions, by value) and the purchase tokens.
class AdjustEventSettings : public platform::ScriptableObject {
public:
    enum class EFirstOpenStyle : std::int32_t { Unknown = 0, App = 1, Shop = 2, Shop_RewardedVideo = 3 };
    enum class ESpecificValueStyle : std::int32_t {
        Unknown = 0,
        Level = 10,
        AdImpression_All = 20,
        AdImpression_Interstitial = 21,
        AdImpression_RewardedVideo = 22,
        AdImpression_Banner = 23,
    };
    enum class ESpecificActionStyle : std::int32_t { Unknown = 0, Start = 1, End = 2, Allways = 3 };
    enum class EIapActionStyle : std::int32_t { Unknown = 0, NoAds = 1 };

    // The first-open token of one style.
    struct FirstOpenEventInfo {
        EFirstOpenStyle FirstOpenStyleEnum = EFirstOpenStyle::Unknown;
        std::string EventToken;
        void Serialize(platform::FieldVisitor& visitor);
    };
    // The token of one milestone: a kind of value, an action and the value reached.
    struct SpecificValueEventInfo {
        ESpecificValueStyle ValueStyleEnum = ESpecificValueStyle::Unknown;
        ESpecificActionStyle ActionStyleEnum = ESpecificActionStyle::Unknown;
        std::int32_t Value = 0;
        std::string EventToken;
        void Serialize(platform::FieldVisitor& visitor);
    };
    // The token of one kind of purchase.
    struct IapEventInfo {
        EIapActionStyle ActionStyleEnum = EIapActionStyle::Unknown;
        std::string EventToken;
        void Serialize(platform::FieldVisitor& visitor);
    };

    // Where the asset is loaded from.
    static constexpr const char* RESOURCE_PATH = "Orrivane/AdjustEventSettings";

    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;
    std::vector<IapEventInfo> _iapEventInfos;
    // One token for every purchase; empty when each product's own token serves.
    std::string _iapCommonEventToken;

    // Lists the asset's fields in its order.
    void Serialize(platform::FieldVisitor& visitor) override;

    // The shipped asset with its lookups built; without one (logged), settings without any token.
    static AdjustEventSettings& Instance();
    // Builds the lookups that are not built yet; a later entry of the same key replaces an earlier one.
    void Init();
    // The token of a first-open style, possibly empty; nothing when none is set.
    std::optional<std::string> TryGetFirstOpenEventToken(EFirstOpenStyle style) const;
    // The token of a milestone, possibly empty; nothing when none is set.
    std::optional<std::string> TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                        ESpecificActionStyle actionStyle, int value) const;
    // The token of a purchase kind; nothing when none is set.
    std::optional<std::string> TryGetIapEventToken(EIapActionStyle style) const;
    const std::string& IapCommonEventToken() const { return _iapCommonEventToken; }
    bool HasIapCommonEventToken() const { return !_iapCommonEventToken.empty(); }

private:
    // "<value style>_<action style>_<value>" with the styles' numbers: 20_3_10 for ten impressions of any
    // kind.
    static std::string MilestoneKey(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle,
                                    int value);

    std::optional<std::map<EFirstOpenStyle, std::string>> _firstOpenEventInfoSet;
    std::optional<std::map<std::string, std::string>> _specificValueEventInfoSet;
    std::optional<std::map<EIapActionStyle, std::string>> _iapEventInfoSet;

    static inline platform::Ref<AdjustEventSettings> _instance;
    static inline bool missingReported_ = false;
};

constexpr auto EnumMembers(AdjustEventSettings::ESpecificValueStyle) {
    using E = AdjustEventSettings::ESpecificValueStyle;
    return std::to_array<platform::EnumMember<E>>(
        {{E::Unknown, "Unknown"},
         {E::Level, "Level"},
         {E::AdImpression_All, "AdImpression_All"},
         {E::AdImpression_Interstitial, "AdImpression_Interstitial"},
         {E::AdImpression_RewardedVideo, "AdImpression_RewardedVideo"},
         {E::AdImpression_Banner, "AdImpression_Banner"}});
}

}  // namespace Orrivane::Core::AnalyticsCommon
