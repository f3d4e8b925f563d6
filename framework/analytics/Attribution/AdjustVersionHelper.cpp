/*
 * Turns the build's token and secret into a configuration for the attribution service, starts it,
 * and handles what it calls back with. InitAdjust passes OnAdjustAttributionChanged to the
 * service; that callback raises the changed flag and lets ApplyAttribution fill the device and
 * installation records before the listeners run. The advertising id comes through a callback of
 * its own.
 */
#include "framework/analytics/Attribution/AdjustVersionHelper.h"

#include <charconv>
#include <exception>
#include <vector>

#include "framework/analytics/DeviceInfo/DeviceInfoManager.h"
#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/app/BuildSetting.h"
#include "platform/core/log/Log.h"
#include "platform/runtime/text/Text.h"
#include "platform/services/Services.h"

namespace Orrivane::Core {

using Analytics::DeviceInfo::DeviceInfoManager;
using Analytics::DeviceInfo::DeviceInstallationInfo;
using BuildTools::BuildSetting;

namespace {

constexpr const char* kInit = "[Orrivane.App.AdjustVersionHelper.InitAdjust] ";
constexpr const char* kChanged = "[Orrivane.App.AdjustVersionHelper.OnAdjustAttChanged] ";
constexpr const char* kUnattributed = "Unattributed";

// Accepts a text only when the whole of it is one 64-bit number. The end check refuses "12a",
// which from_chars would read as 12, and a number out of range comes back as an error. A leading
// minus is allowed, a leading plus is not.
std::optional<std::int64_t> ParseLong(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value)
                                                                                     : std::nullopt;
}

}  // namespace

void AdjustVersionHelper::InitAdjust() {
    platform::Log::Info(std::string(kInit) + "BEGIN");
    const std::string appToken = BuildSetting::ADJUST_KEY();
    if (appToken.empty()) {
        platform::Log::Info(std::string(kInit) + "STOP | Key is null or empty");
        return;
    }
    const bool dev = BuildSetting::IS_DEV();
    platform::AttributionConfig config;
    config.appToken = appToken;
    config.environment =
        dev ? platform::AttributionEnvironment::Sandbox : platform::AttributionEnvironment::Production;
    config.logLevel = dev ? platform::AttributionLogLevel::Info : platform::AttributionLogLevel::Error;
    config.sendInBackground = true;
    // A secret text that does not parse gives no secret here and does not stop the service from
    // starting.
    config.appSecret = ParseAppSecret(BuildSetting::ADJUST_SECRET());
    auto& attribution = platform::Services::Get<platform::Attribution>();
    attribution.Start(config, OnAdjustAttributionChanged);
    attribution.GetAdvertisingId([](const std::string& id) {
        // The service runs this callback, so a standard exception is logged here instead of
        // passing into it.
        try {
            DeviceInfoManager::SetGoogleAdId(id);
        } catch (const std::exception& error) {
            platform::Log::Exception(error);
        }
    });
    platform::Log::Info(std::string(kInit) + "END");
}

int AdjustVersionHelper::RegisterOnChangedAttribution(std::function<void()> action) {
    return _onChangedAttribution.AddListener(std::move(action));
}

void AdjustVersionHelper::UnregisterOnChangedAttribution(int id) {
    _onChangedAttribution.RemoveListener(id);
}

void AdjustVersionHelper::OnAdjustAttributionChanged(const platform::AttributionInfo& attribution) {
    platform::Log::Info(std::string(kChanged) + "BEGIN");
    // Raised before the records are written, so listeners already see it as true, and it stays
    // true when storing fails.
    IsChangedAttribution = true;
    try {
        ApplyAttribution(attribution);
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
        return;
    }
    platform::Log::Info(std::string(kChanged) + "END");
}

std::optional<std::array<std::int64_t, 5>> AdjustVersionHelper::ParseAppSecret(const std::string& text) {
    if (text.size() < 2) {
        return std::nullopt;
    }
    // Spaces and parentheses are dropped wherever they stand, even inside a number: "(1, 10, 20,
    // 30, 40)" becomes "1,10,20,30,40", and "1 0" would read as 10.
    std::string bare;
    for (const char c : text) {
        if (c != ' ' && c != '(' && c != ')') {
            bare += c;
        }
    }
    // The parts are views into bare, which must stay alive and unchanged until the loop below is
    // done.
    const std::vector<std::string_view> parts = platform::Text::Split(bare, ',');
    std::array<std::int64_t, 5> secret{};
    if (parts.size() != secret.size()) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const std::optional<std::int64_t> number = ParseLong(parts[index]);
        if (!number) {
            return std::nullopt;
        }
        secret[index] = *number;
    }
    return secret;
}

void AdjustVersionHelper::ApplyAttribution(const platform::AttributionInfo& attribution) {
    DeviceInfoManager::SetAdjustId(attribution.adid);
    // The network counts only together with a campaign: a report with a network but no campaign is
    // stored as Unattributed with an empty campaign. With a campaign but no network, the channel
    // is Unattributed and the campaign is kept.
    if (!attribution.campaign || attribution.campaign->empty()) {
        DeviceInstallationInfo::SetUserAcquisitionChannel(kUnattributed, "");
    } else {
        DeviceInstallationInfo::SetUserAcquisitionChannel(attribution.network.value_or(kUnattributed),
                                                          *attribution.campaign);
    }
    platform::Log::Info(std::string(kChanged) + "Invoke att changed listeners");
    // Comes last so that listeners find the new values in the records; an exception while storing
    // skips them.
    _onChangedAttribution.Invoke();
}

}  // namespace Orrivane::Core
