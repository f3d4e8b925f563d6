/*
 * Turns the asset's lists of event tokens into maps and answers token lookups from them. Instance
 * loads the asset, runs Init on it once and keeps it; the TryGet methods then read the maps
 * without touching the lists. Milestones are stored and looked up through the same text key, built
 * by MilestoneKey. Without an asset, Instance returns an object whose maps were not built, and
 * lookups on it find nothing.
 */
#include "framework/analytics/Common/AdjustEventSettings.h"

#include "framework/analytics/RunScope.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/scenes/Resources.h"

namespace Orrivane::Core::AnalyticsCommon {

namespace {

// The token stored under `key`, when there is one.
template <typename Map, typename Key>
std::optional<std::string> Find(const std::optional<Map>& map, const Key& key) {
    // The map is unset until Init has run, which counts as having no token.
    if (!map) {
        return std::nullopt;
    }
    const auto found = map->find(key);
    // The token is copied out, so the result does not depend on the map afterwards.
    return found != map->end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

void AdjustEventSettings::FirstOpenEventInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("FirstOpenStyleEnum", FirstOpenStyleEnum);
    visitor.Field("EventToken", EventToken);
}

void AdjustEventSettings::SpecificValueEventInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("ValueStyleEnum", ValueStyleEnum);
    visitor.Field("ActionStyleEnum", ActionStyleEnum);
    visitor.Field("Value", Value);
    visitor.Field("EventToken", EventToken);
}

void AdjustEventSettings::IapEventInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("ActionStyleEnum", ActionStyleEnum);
    visitor.Field("EventToken", EventToken);
}

// The lookup maps are not listed, as Init derives them from these lists.
void AdjustEventSettings::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_firstOpenEventInfos", _firstOpenEventInfos);
    visitor.Field("_specificValueEventInfos", _specificValueEventInfos);
    visitor.Field("_iapEventInfos", _iapEventInfos);
    visitor.Field("_iapCommonEventToken", _iapCommonEventToken);
}

AdjustEventSettings& AdjustEventSettings::Instance() {
    static AdjustEventSettings none;
    if (!_instance) {
        _instance = platform::Resources::LoadAsset<AdjustEventSettings>(RESOURCE_PATH);
        if (_instance) {
            // The lookups must be built before the asset is handed out, or each TryGet call would
            // answer nothing.
            _instance.Get()->Init();
        }
    }
    if (_instance) {
        return *_instance.Get();
    }
    // Said once a run, not at every report that looks a token up.
    if (!missingReported_) {
        missingReported_ = true;
        AnalyticsV2::ResetAtShutdown([] { missingReported_ = false; });
        platform::Log::Error(std::string("[Orrivane.AnalyticsCommon.AdjustEventSettings.Instance] ") +
                             RESOURCE_PATH + " is missing; no attribution event token is sent");
    }
    return none;
}

void AdjustEventSettings::Init() {
    // A map that exists is left alone, so a second Init changes nothing and later edits to the
    // lists do not reach the lookups.
    if (!_firstOpenEventInfoSet) {
        _firstOpenEventInfoSet.emplace();
        for (const FirstOpenEventInfo& info : _firstOpenEventInfos) {
            // Entries left at Unknown are skipped, but an empty token is stored, so callers must
            // test a found token for emptiness.
            if (info.FirstOpenStyleEnum != EFirstOpenStyle::Unknown) {
                (*_firstOpenEventInfoSet)[info.FirstOpenStyleEnum] = info.EventToken;
            }
        }
    }
    if (!_specificValueEventInfoSet) {
        _specificValueEventInfoSet.emplace();
        for (const SpecificValueEventInfo& info : _specificValueEventInfos) {
            // Both styles must be set, while the value is taken as it is, zero included. Level,
            // Start and 5 are stored under "10_1_5".
            if (info.ValueStyleEnum != ESpecificValueStyle::Unknown &&
                info.ActionStyleEnum != ESpecificActionStyle::Unknown) {
                (*_specificValueEventInfoSet)[MilestoneKey(info.ValueStyleEnum, info.ActionStyleEnum,
                                                           info.Value)] = info.EventToken;
            }
        }
    }
    if (!_iapEventInfoSet) {
        _iapEventInfoSet.emplace();
        for (const IapEventInfo& info : _iapEventInfos) {
            // Empty tokens are dropped here, unlike in the two lists above, so an empty later
            // entry cannot replace an earlier token of the same kind.
            if (info.ActionStyleEnum != EIapActionStyle::Unknown && !info.EventToken.empty()) {
                (*_iapEventInfoSet)[info.ActionStyleEnum] = info.EventToken;
            }
        }
    }
}

std::optional<std::string> AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style) const {
    return Find(_firstOpenEventInfoSet, style);
}

std::optional<std::string> AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                                         ESpecificActionStyle actionStyle,
                                                                         int value) const {
    // The match is exact: an entry for value 10 is found at 10, not at 9 or 11.
    return Find(_specificValueEventInfoSet, MilestoneKey(valueStyle, actionStyle, value));
}

std::optional<std::string> AdjustEventSettings::TryGetIapEventToken(EIapActionStyle style) const {
    return Find(_iapEventInfoSet, style);
}

std::string AdjustEventSettings::MilestoneKey(ESpecificValueStyle valueStyle,
                                              ESpecificActionStyle actionStyle, int value) {
    // The underscores keep the numbers apart; without them 20, 3, 10 and 20, 31, 0 would both give
    // "20310".
    return std::to_string(static_cast<int>(valueStyle)) + "_" +
           std::to_string(static_cast<int>(actionStyle)) + "_" + std::to_string(value);
}

}  // namespace Orrivane::Core::AnalyticsCommon
