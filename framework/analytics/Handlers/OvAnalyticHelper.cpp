/*
 * Assembles server records from the caller's figures and the current profile, session, device and
 * installation state. Each Log overload gives Send a builder that fills a record and returns a
 * second function that logs it; Send runs the builder first and the second function only when the
 * build-version check passes. Ad revenue, purchases and custom events start from CollectBasicInfo,
 * which also reads the A/B group left by SetAbStatus, so the group has to be set before the
 * records that should carry it. Performance records are filled by PerformanceRecord alone.
 */
#include "framework/analytics/Handlers/OvAnalyticHelper.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/analytics/DebugLogger.h"
#include "framework/analytics/DeviceInfo/DeviceInfoManager.h"
#include "framework/analytics/DeviceInfo/DeviceInstallationInfo.h"
#include "framework/analytics/RunScope.h"
#include "framework/analytics/Server/LogEnvelope.h"
#include "framework/analytics/Server/Logger.h"
#include "framework/analytics/Server/Model/GaData.h"
#include "framework/analytics/Session/SessionTimeTracker.h"
#include "framework/app/User.h"
#include "framework/util/StringExtensions.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Screen.h"
#include "platform/runtime/text/Number.h"
#include "platform/runtime/time/DateTime.h"
#include "platform/services/Services.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

using Analytics::DeviceInfo::DeviceInfoManager;
using Analytics::DeviceInfo::DeviceInstallationInfo;
using Analytics::Server::LogEnvelope;
using Analytics::Server::Logger;
using Analytics::Session::SessionTimeTracker;
namespace Model = Analytics::Server::Model;

namespace {

constexpr const char* kDateFormat = "yyyy-MM-dd";
constexpr const char* kOs = "android";

// Adds one custom-event parameter to the map, with its debug line.
void Append(nlohmann::ordered_json& parameters, const std::string& name, nlohmann::ordered_json value,
            const std::string& shown) {
    DebugLogger::Log("CustomEventHandler_Firebase", "TryAppend", "name: " + name + ",  value: " + shown);
    // Assignment by key means that a repeated name keeps its last value, across the three
    // parameter lists too: a double replaces a long, and a long replaces a text.
    parameters[name] = std::move(value);
}

}  // namespace

void OvAnalyticHelper::SetAbStatus(const std::string& abTestKey, const std::string& abTestValue) {
    // The group holds for the run: a new start waits for the next configuration.
    if (!_abStatus) {
        // Registered only while no group is set, so repeated calls add one reset between them. The
        // reset empties _abStatus as well, which lets the next call register again.
        ResetAtShutdown([] {
            _abStatus.reset();
            _abConfig.reset();
        });
    }
    _abStatus = "on";
    // Key "shop" with value "b" gives "shop_b"; a later call replaces this text while the status
    // stays "on".
    _abConfig = abTestKey + "_" + abTestValue;
}

void OvAnalyticHelper::Log(AdFormat ad_format, const std::string& placement, const std::string& ad_unit_id,
                           const std::string& network, const std::string& ad_placement,
                           const std::optional<std::string>& waterfall, double revenue) {
    // Capturing by reference works because Send runs the builder before it returns. The inner
    // function must copy the record instead, since the builder's locals are gone by the time it is
    // called.
    Send("ad revenue", [&] {
        auto data = CollectBasicInfo<Model::IaaData>();
        data.ad_format = platform::Enum<AdFormat>::Name(ad_format);
        data.placement = placement;
        data.ad_unit_id = ad_unit_id;
        data.network = network;
        data.ad_placement = ad_placement;
        // A missing waterfall and an empty one look the same in the record.
        data.waterfall = waterfall.value_or("");
        // The record holds a float, so a revenue keeps only about seven significant digits.
        data.revenue = static_cast<float>(revenue);
        data.idfa = DeviceInfoManager::GoogleAdId();
        return [data] { Logger::Log(data); };
    });
}

void OvAnalyticHelper::Log(ItemCategory category, const std::string& productId, float price) {
    Send("purchase", [&] {
        auto data = CollectBasicInfo<Model::IapData>();
        data.category = platform::Enum<ItemCategory>::Name(category);
        data.pid = productId;
        data.price = price;
        data.count = User::PurchaseCount();
        return [data] { Logger::Log(data); };
    });
}

void OvAnalyticHelper::Log(const std::string& eventName,
                           const std::vector<CustomEventStringParam>& stringParams,
                           const std::vector<CustomEventLongParam>& longParams,
                           const std::vector<CustomEventDoubleParam>& doubleParams, bool immediately) {
    Send("custom event", [&] {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        for (const CustomEventStringParam& param : stringParams) {
            if (!param.Value.empty()) {
                Append(parameters, param.Name, param.Value, param.Value);
            }
        }
        for (const CustomEventLongParam& param : longParams) {
            // Long values travel as text while doubles stay JSON numbers: 5 is sent as "5", but
            // 0.5 as 0.5.
            const std::string text = platform::Number::ToString(param.Value);
            Append(parameters, param.Name, text, text);
        }
        for (const CustomEventDoubleParam& param : doubleParams) {
            Append(parameters, param.Name, param.Value, platform::Number::ToString(param.Value));
        }
        auto data = CollectBasicInfo<Model::GaData>();
        data.purchase_count = User::PurchaseCount();
        // A flag derived from the count just read, so the two agree within a record: 3 purchases
        // give 1, none gives 0.
        data.paying_user = data.purchase_count > 0 ? 1 : 0;
        data.total_rv_views = User::RvImpressionCount();
        data.rv_ad_rev = User::LastRvRev();
        data.total_iap_rev = User::TotalIapRev();
        data.total_iaa_rev = User::TotalIaaRev();
        // The order of filling decides which value wins, because each later step overwrites by
        // key: first the event name, then the record's members, then the caller's parameters. A
        // parameter called "event_name" would therefore replace the name given here.
        nlohmann::ordered_json map = {{"event_name", eventName}};
        map.update(Util::StringExtensions::EncodeToJsonClass(data));
        for (const auto& [name, value] : parameters.items()) {
            map[name] = value;
        }
        // The map is copied into the returned function, and `immediately` is passed through to the
        // logger unchanged.
        return [map, immediately] { Logger::LogBigQuery(map, immediately); };
    });
}

void OvAnalyticHelper::Log(int playtime, float minFps, float maxFps, float avgFps) {
    Send("performance", [&] {
        const Model::PfData data = PerformanceRecord(playtime, minFps, maxFps, avgFps);
        return [data] { Logger::Log(data); };
    });
}

// Stands apart from Send, so a caller can obtain the record without the version check and without
// anything being logged.
Model::PfData OvAnalyticHelper::PerformanceRecord(int playtime, float minFps, float maxFps, float avgFps) {
    auto& device = platform::Services::Get<platform::DeviceInfo>();
    Model::PfData data;
    data.date = Today();
    data.bundle_id = Logger::BundleID();
    data.os = kOs;
    data.version = platform::Application::version();
    data.country = DeviceInfoManager::CountryCode();
    // The casts drop the fraction rather than round: 59.94 becomes 59.
    data.min_fps = static_cast<std::int32_t>(minFps);
    data.avg_fps = static_cast<std::int32_t>(avgFps);
    data.max_fps = static_cast<std::int32_t>(maxFps);
    data.screen_width = platform::Screen::width();
    data.screen_height = platform::Screen::height();
    data.device_model = device.DeviceModel();
    data.os_version = device.OperatingSystem();
    data.playtime = playtime;
    data.lv_current = User::CurStage();
    data.api_v = LogEnvelope::API_VERSION;
    return data;
}

// T must have every member assigned below, so a field added here has to exist in IaaData, IapData
// and GaData alike. The template can be defined in this source file because its only uses are the
// Log overloads above.
template <typename T>
T OvAnalyticHelper::CollectBasicInfo() {
    T data;
    data.date = Today();
    data.install_date = DeviceInstallationInfo::InstallationDate().ToString(kDateFormat);
    data.country = DeviceInfoManager::CountryCode();
    data.cohort = DeviceInstallationInfo::GetDaysSinceInstallation();
    data.cohort_play = DeviceInstallationInfo::GetActiveDaysCount();
    // A player without an id yet is recorded with an empty text, not left out.
    data.user_id = User::FIREBASE_UID().value_or("");
    data.os = kOs;
    data.session_count = SessionTimeTracker::GetSessionCount();
    data.version = platform::Application::version();
    data.playtime_user = static_cast<std::int32_t>(SessionTimeTracker::GetUserTotalPlayTimeSeconds());
    data.playtime_device = static_cast<std::int32_t>(SessionTimeTracker::GetTotalPlayTimeSeconds());
    // The level and stage pairs are filled from the same two profile values: CurStage gives both
    // current fields and Stage both maximum fields.
    data.lv_current = User::CurStage();
    data.lv_max = User::Stage();
    data.stage_current = User::CurStage();
    data.stage_max = User::Stage();
    // Until SetAbStatus has been called, records say "off" with an empty configuration.
    data.ab_status = _abStatus.value_or("off");
    data.ab_config = _abConfig.value_or("");
    data.dynamic_tier = 0;
    data.bundle_id = Logger::BundleID();
    data.campaign = DeviceInstallationInfo::UserAcquisitionCampaign();
    data.traffic_source = DeviceInstallationInfo::UserAcquisitionChannel();
    data.device_id = DeviceInfoManager::DeviceId();
    data.api_v = LogEnvelope::API_VERSION;
    data.adjust_id = DeviceInfoManager::AdjustId();
    return data;
}

template <typename Build>
void OvAnalyticHelper::Send(const char* kind, Build build) {
    try {
        // The builder runs before the version check, so its debug lines appear and its errors are
        // reported even when nothing is going to be sent.
        const auto send = build();
        if (DeviceInfoManager::IsVaildBuildVersion()) {
            send();
        }
    } catch (const std::logic_error& error) {
        platform::Log::Error(std::string("[Orrivane.AnalyticsV2.OvAnalyticHelper.Log] STOP | The ") + kind +
                             " record was not sent: " + error.what());
    }
}

std::string OvAnalyticHelper::Today() {
    // The day changes at UTC midnight, not the player's: at 20:00 in UTC-5 it is 01:00 UTC, and
    // the record carries the next day's date.
    return platform::DateTime::UtcNow().ToString(kDateFormat);
}

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
