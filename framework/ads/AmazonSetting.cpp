/*
 * Reads the bidder's slot ids from a settings asset through the field visitor and hands out the
 * record that fits the running platform. The first CurPlatform call loads the asset into cached_,
 * and later calls reuse it.
 */
#include "framework/ads/AmazonSetting.h"

#include "platform/core/loop/Application.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/scenes/Resources.h"
#include "platform/services/ServiceSettings.h"

namespace Orrivane::Ads {

void AmazonSetting::SlotIdSet::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("Banner", Banner);
    visitor.Field("Interstitial", Interstitial);
    visitor.Field("RewardedVideo", RewardedVideo);
}

void AmazonSetting::PlatformInfo::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("SlotIds", SlotIds);
}

void AmazonSetting::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_aosPlatformInfo", _aosPlatformInfo);
    visitor.Field("_iosPlatformInfo", _iosPlatformInfo);
}

const AmazonSetting::PlatformInfo& AmazonSetting::CurPlatform() {
    // Static because the caller receives a reference, which must outlive this call.
    static const PlatformInfo none;
    if (!cached_) {
        cached_ = platform::Resources::LoadAsset<AmazonSetting>("Orrivane/AmazonSetting");
    }
    // A failed load leaves cached_ empty, so the next call tries to load again.
    if (!cached_) {
        return none;
    }
    return platform::Application::platform() == platform::RuntimePlatform::Android
               ? cached_->_aosPlatformInfo
               : cached_->_iosPlatformInfo;
}

std::string AmazonSetting::AppId() {
    return platform::ServiceSettings::Get<std::string>("secrets/headerBidderAppId", "");
}

}  // namespace Orrivane::Ads
