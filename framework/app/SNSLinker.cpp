/*
 * Resolves the page address, the reward and the on/off switch of each network from
 * remote-configuration rows. Addresses start from the service settings and are overridden by rows;
 * they are built on the first opening and, like the switch, then kept in statics. Rewards are
 * looked up afresh on each call.
 */
#include "framework/app/SNSLinker.h"

#include <algorithm>

#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/util/CollectionExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/runtime/records/Enum.h"
#include "platform/services/ServiceSettings.h"

namespace Orrivane::Core {

using Statics::DataBase;
using Statics::RemoteConfig;

constexpr auto EnumMembers(SNSLinker::ESNSType) {
    using Type = SNSLinker::ESNSType;
    return std::to_array<platform::EnumMember<Type>>(
        {{Type::Instagram, "Instagram"}, {Type::Youtube, "Youtube"}, {Type::TikTok, "TikTok"}});
}

const std::map<SNSLinker::ESNSType, std::string> SNSLinker::_snsTypeKeySet = {
    {ESNSType::Instagram, "SNS_A_I"}, {ESNSType::TikTok, "SNS_A_T"}, {ESNSType::Youtube, "SNS_A_Y"}};

const std::map<SNSLinker::ESNSType, std::string> SNSLinker::_snsRewardAmountKeySet = {
    {ESNSType::Instagram, "SNS_A_I_RA"}, {ESNSType::TikTok, "SNS_A_T_RA"}, {ESNSType::Youtube, "SNS_A_Y_RA"}};

bool SNSLinker::Enabled() {
    if (!_enabled) {
        // The || guards the dereference, as the row is fetched only once its key is known to
        // exist. Any value other than "1" means off. The first answer sticks, so the rows should
        // be loaded before the first call.
        _enabled = !DataBase::ContainsKey<RemoteConfig>(KEY_ENABLED) ||
                   DataBase::Get<RemoteConfig>(KEY_ENABLED)->value == "1";
    }
    return *_enabled;
}

bool SNSLinker::TryOpenSNS(ESNSType type) {
    if (!_urlSet) {
        MakeUrls();
    }
    // MakeUrls enters every network, with an empty string where no address is known, so at() finds
    // each of the three.
    const std::string& url = _urlSet->at(type);
    if (url.empty()) {
        platform::Log::Warning("[Orrivane.SNSLinker.TryOpenSNS] Not found " +
                               platform::Enum<ESNSType>::Name(type) + " url.");
        return false;
    }
    platform::Application::OpenURL(url);
    return true;
}

int SNSLinker::GetRewardAmount(ESNSType type) {
    const std::string& key = _snsRewardAmountKeySet.at(type);
    if (!DataBase::ContainsKey<RemoteConfig>(key)) {
        return 0;
    }
    // A negative amount counts as no reward: a row of "-5" gives 0.
    return std::max(Util::CollectionExtensions::IntValue(DataBase::Get<RemoteConfig>(key)->value, 0), 0);
}

void SNSLinker::MakeUrls() {
    // The publisher's own pages are settings, so that a renamed profile needs no new build.
    _urlSet = std::map<ESNSType, std::string>{
        {ESNSType::Instagram, platform::ServiceSettings::Get<std::string>("endpoints/socialInstagram", "")},
        {ESNSType::TikTok, platform::ServiceSettings::Get<std::string>("endpoints/socialTikTok", "")},
        {ESNSType::Youtube, platform::ServiceSettings::Get<std::string>("endpoints/socialYoutube", "")}};
    // An empty row leaves the address from the settings in place, so a network ends up without one
    // only when both sources are empty.
    for (const auto& [type, key] : _snsTypeKeySet) {
        const RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
        if (row != nullptr && !row->value.empty()) {
            (*_urlSet)[type] = row->value;
        }
    }
}

}  // namespace Orrivane::Core
