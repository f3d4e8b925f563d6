#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/ScriptableObject.h"
#include "platform/ui/widgets/Sprite.h"

namespace Orrivane::BuildTools {

// What differs between builds and platforms, shipped as the settings asset "Orrivane/BuildSetting" and
// loaded on first use. Keys, secrets, chat ids and endpoint hosts are not in the asset: they come from the
// service settings (assets/Settings/services.json or its persistent-data override), so that no build
// carries them in a readable asset and they can change without a new one.
class BuildSetting : public platform::ScriptableObject {
public:
    // Development build.
    bool _dev = false;
    // Build code; the error reporter sends it and the statics server path ends with it.
    std::string _code;
    // Store id of the iOS listing.
    std::string _apple_store_id;
    // Address of the iOS listing's store page.
    std::string _storeUrl_ios;
    // Rewarded-video ad unit id on Android.
    std::string _rewardedVideo_aos;
    // Interstitial ad unit id on Android.
    std::string _interstitial_aos;
    // Banner ad unit id on Android.
    std::string _banner_aos;
    // Rewarded-video ad unit id elsewhere.
    std::string _rewardedVideo_ios;
    // Interstitial ad unit id elsewhere.
    std::string _interstitial_ios;
    // Banner ad unit id elsewhere.
    std::string _banner_ios;
    // Bid-floor interstitial ad unit ids elsewhere.
    std::vector<std::string> _bidfloor_interstitial_ios;
    // Bid-floor rewarded ad unit ids elsewhere.
    std::vector<std::string> _bidfloor_reward_ios;
    // Bid-floor interstitial ad unit ids on Android.
    std::vector<std::string> _bidfloor_interstitial_aos;
    // Bid-floor rewarded ad unit ids on Android.
    std::vector<std::string> _bidfloor_reward_aos;
    // Medium-rectangle ad unit id on Android.
    std::string _mrec_aos;
    // Medium-rectangle ad unit id elsewhere.
    std::string _mrec_ios;
    // App-open ad unit id of the second ads SDK on Android.
    std::string _appopen_ads_aos;
    // App-open ad unit id of the second ads SDK elsewhere.
    std::string _appopen_ads_ios;
    // App-open ad unit id of the mediation SDK on Android.
    std::string _max_appopen_ads_aos;
    // App-open ad unit id of the mediation SDK elsewhere.
    std::string _max_appopen_ads_ios;
    // Partner logo of the loading screen; none shows the publisher's logo alone.
    std::shared_ptr<const platform::Sprite> _partnerLogo;
    // Keep info and warning logs in release builds.
    bool _isOnDebugLogAtReleaseMode = false;
    // Build for general release to all users.
    bool _isDeployAll = false;
    // The application id this build expects.
    std::string _bundleId;

    // Lists the asset's fields in its order.
    void Serialize(platform::FieldVisitor& visitor) override;

    // The asset, loaded and cached on first use; nullptr when the build ships none.
    static BuildSetting* singleton();

    // Development build.
    static bool IS_DEV();
    // Build code.
    static std::string CODE();
    // App token of the install-attribution service (a setting).
    static std::string ADJUST_KEY();
    // App secret of the install-attribution service (a setting; never logged).
    static std::string ADJUST_SECRET();
    // Store id of the iOS listing.
    static std::string APPLE_STORE_ID();
    // Address of the iOS listing's store page; empty when the build sets none.
    static std::string IOS_STORE_URL();
    // Chat channel of the error reporter (a setting), else the default channel of the kind of build.
    static std::string SLACK();
    // Chat user id of the responsible developer (a setting).
    static std::string DEVELOPER_ID();
    // Further developer chat user ids (a setting).
    static std::vector<std::string> EX_DEVELOPER_IDS();
    // Rewarded-video ad unit id of this platform.
    static std::string REWARDED_AD_ID();
    // Interstitial ad unit id of this platform.
    static std::string INTERSTITIAL_AD_ID();
    // Banner ad unit id of this platform.
    static std::string BANNER_AD_ID();
    // Bid-floor interstitial ad unit ids of this platform.
    static std::vector<std::string> BIDFLOOR_INTERSTITIAL_AD_IDS();
    // Bid-floor rewarded ad unit ids of this platform.
    static std::vector<std::string> BIDFLOOR_REWARD_AD_IDS();
    // Medium-rectangle ad unit id of this platform.
    static std::string MREC_AD_ID();
    // App-open ad unit id of the second ads SDK on this platform.
    static std::string APPOPEN_AD_ID();
    // App-open ad unit id of the mediation SDK on this platform.
    static std::string MAX_APPOPEN_AD_ID();
    // Partner logo of the loading screen, or none.
    static std::shared_ptr<const platform::Sprite> PartnerLogo();
    // Release logging; false while the asset has not been loaded by another property.
    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();
    // Build for general release.
    static bool IS_DeployAll();
    // The application id this build expects.
    static std::string BundleId();
    // The statics root of the realtime database (its host is a setting).
    static std::string FIREBASE_URL();

private:
    // The loaded asset, or an empty one when the build ships none, so that every property has an answer.
    static const BuildSetting& Current();
    // The Android value on Android, the other one elsewhere.
    template <typename T>
    static const T& ByPlatform(const T& aos, const T& ios);

    static inline platform::Ref<BuildSetting> cached_;
};

}  // namespace Orrivane::BuildTools
