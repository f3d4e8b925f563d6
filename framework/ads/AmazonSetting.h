#pragma once

#include <string>

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/ScriptableObject.h"

namespace Orrivane::Ads {

// The header-bidding settings, shipped as the asset "Orrivane/AmazonSetting" and loaded on first use: the
// bidder's slot ids per platform. The bidder's application id is a secret of the build and lives in the
// service settings ("secrets/headerBidderAppId"), not in a readable asset.
class AmazonSetting : public platform::ScriptableObject {
public:
    // The bidder's slots of one platform; an empty id leaves that ad kind without bids.
    struct SlotIdSet {
        std::string Banner;
        std::string Interstitial;
        std::string RewardedVideo;

        void Serialize(platform::FieldVisitor& visitor);
    };
    // What one platform bids with.
    struct PlatformInfo {
        SlotIdSet SlotIds;

        void Serialize(platform::FieldVisitor& visitor);
    };

    PlatformInfo _aosPlatformInfo;
    PlatformInfo _iosPlatformInfo;

    void Serialize(platform::FieldVisitor& visitor) override;

    // The Android record on Android, the iOS one elsewhere; empty slots when the build ships no asset.
    static const PlatformInfo& CurPlatform();
    // The bidder's application id; empty switches bidding off.
    static std::string AppId();
    static const std::string& BannerSlotId() { return CurPlatform().SlotIds.Banner; }
    static const std::string& InterstitialSlotId() { return CurPlatform().SlotIds.Interstitial; }
    static const std::string& RewardedVideoSlotId() { return CurPlatform().SlotIds.RewardedVideo; }

private:
    static inline platform::Ref<AmazonSetting> cached_;
};

}  // namespace Orrivane::Ads
