#include "framework/app/BuildSetting.h"

#include "platform/core/loop/Application.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/scenes/Resources.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace Orrivane::BuildTools {

using platform::ServiceSettings;

// The visitor knows each member by its quoted name, which is independent of the C++ identifier:
// renaming a member must leave the string alone, and a new member needs its own line here.
void BuildSetting::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_dev", _dev);
    visitor.Field("_code", _code);
    visitor.Field("_apple_store_id", _apple_store_id);
    visitor.Field("_storeUrl_ios", _storeUrl_ios);
    visitor.Field("_rewardedVideo_aos", _rewardedVideo_aos);
    visitor.Field("_interstitial_aos", _interstitial_aos);
    visitor.Field("_banner_aos", _banner_aos);
    visitor.Field("_rewardedVideo_ios", _rewardedVideo_ios);
    visitor.Field("_interstitial_ios", _interstitial_ios);
    visitor.Field("_banner_ios", _banner_ios);
    visitor.Field("_bidfloor_interstitial_ios", _bidfloor_interstitial_ios);
    visitor.Field("_bidfloor_reward_ios", _bidfloor_reward_ios);
    visitor.Field("_bidfloor_interstitial_aos", _bidfloor_interstitial_aos);
    visitor.Field("_bidfloor_reward_aos", _bidfloor_reward_aos);
    visitor.Field("_mrec_aos", _mrec_aos);
    visitor.Field("_mrec_ios", _mrec_ios);
    visitor.Field("_appopen_ads_aos", _appopen_ads_aos);
    visitor.Field("_appopen_ads_ios", _appopen_ads_ios);
    visitor.Field("_max_appopen_ads_aos", _max_appopen_ads_aos);
    visitor.Field("_max_appopen_ads_ios", _max_appopen_ads_ios);
    visitor.Field("_partnerLogo", _partnerLogo);
    visitor.Field("_isOnDebugLogAtReleaseMode", _isOnDebugLogAtReleaseMode);
    visitor.Field("_isDeployAll", _isDeployAll);
    visitor.Field("_bundleId", _bundleId);
}

BuildSetting* BuildSetting::singleton() {
    // Only a successful load fills the cache, so while it is empty every call tries the load
    // again.
    if (!cached_) {
        cached_ = platform::Resources::LoadAsset<BuildSetting>("Orrivane/BuildSetting");
    }
    return cached_.Get();
}

const BuildSetting& BuildSetting::Current() {
    // Being static, the empty object outlives the call, so the reference returned below stays
    // valid. It carries the header's defaults: false flags, empty strings and lists, no logo.
    static const BuildSetting empty;
    const BuildSetting* loaded = singleton();
    return loaded != nullptr ? *loaded : empty;
}

// Returns a reference to one of its arguments without copying; the accessors copy when they return
// by value. Both arguments must have the same type.
template <typename T>
const T& BuildSetting::ByPlatform(const T& aos, const T& ios) {
    return platform::Application::platform() == platform::RuntimePlatform::Android ? aos : ios;
}

bool BuildSetting::IS_DEV() {
    return Current()._dev;
}

std::string BuildSetting::CODE() {
    return Current()._code;
}

std::string BuildSetting::ADJUST_KEY() {
    return ServiceSettings::Get<std::string>("secrets/attributionAppToken", "");
}

std::string BuildSetting::ADJUST_SECRET() {
    return ServiceSettings::Get<std::string>("secrets/attributionAppSecret", "");
}

std::string BuildSetting::APPLE_STORE_ID() {
    return Current()._apple_store_id;
}

std::string BuildSetting::SLACK() {
    // A channel stored as an empty string counts as unset. The default then depends on the asset's
    // flag, so with no asset the plain "secrets/chatDefaultChannel" is read.
    const std::string channel = ServiceSettings::Get<std::string>("secrets/chatChannel", "");
    if (!channel.empty()) {
        return channel;
    }
    return ServiceSettings::Get<std::string>(
        IS_DeployAll() ? "secrets/chatDefaultChannelDeployAll" : "secrets/chatDefaultChannel", "");
}

std::string BuildSetting::DEVELOPER_ID() {
    return ServiceSettings::Get<std::string>("secrets/chatDeveloperId", "");
}

std::vector<std::string> BuildSetting::EX_DEVELOPER_IDS() {
    return ServiceSettings::Get<std::vector<std::string>>("secrets/chatExDeveloperIds", {});
}

std::string BuildSetting::IOS_STORE_URL() {
    return Current()._storeUrl_ios;
}

// An id left empty for the running platform is returned empty; the other platform's id never
// replaces it.
std::string BuildSetting::REWARDED_AD_ID() {
    return ByPlatform(Current()._rewardedVideo_aos, Current()._rewardedVideo_ios);
}

std::string BuildSetting::INTERSTITIAL_AD_ID() {
    return ByPlatform(Current()._interstitial_aos, Current()._interstitial_ios);
}

std::string BuildSetting::BANNER_AD_ID() {
    return ByPlatform(Current()._banner_aos, Current()._banner_ios);
}

std::vector<std::string> BuildSetting::BIDFLOOR_INTERSTITIAL_AD_IDS() {
    return ByPlatform(Current()._bidfloor_interstitial_aos, Current()._bidfloor_interstitial_ios);
}

std::vector<std::string> BuildSetting::BIDFLOOR_REWARD_AD_IDS() {
    return ByPlatform(Current()._bidfloor_reward_aos, Current()._bidfloor_reward_ios);
}

std::string BuildSetting::MREC_AD_ID() {
    return ByPlatform(Current()._mrec_aos, Current()._mrec_ios);
}

std::string BuildSetting::APPOPEN_AD_ID() {
    return ByPlatform(Current()._appopen_ads_aos, Current()._appopen_ads_ios);
}

std::string BuildSetting::MAX_APPOPEN_AD_ID() {
    return ByPlatform(Current()._max_appopen_ads_aos, Current()._max_appopen_ads_ios);
}

std::shared_ptr<const platform::Sprite> BuildSetting::PartnerLogo() {
    return Current()._partnerLogo;
}

bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE() {
    // Bypasses Current(), so asking never triggers a load. The answer can change from false to
    // true once, say, IS_DEV() has loaded an asset with the flag set.
    return cached_ && cached_->_isOnDebugLogAtReleaseMode;
}

bool BuildSetting::IS_DeployAll() {
    return Current()._isDeployAll;
}

std::string BuildSetting::BundleId() {
    return Current()._bundleId;
}

std::string BuildSetting::FIREBASE_URL() {
    std::string root = ServiceSettings::Get<std::string>("endpoints/realtimeDatabase", "");
    // Exactly one slash ends up before "statics": "host" and "host/" both give "host/statics". An
    // empty root gets no slash and yields plain "statics", so a non-empty result does not prove
    // that a host is set.
    if (!root.empty() && !root.ends_with('/')) {
        root += '/';
    }
    return root + "statics";
}

}  // namespace Orrivane::BuildTools
