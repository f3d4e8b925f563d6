/*
 * Turns the ads SDK's asynchronous answers into the two flags that the availability queries read.
 * LoadAd leads to OnLoaded, which sets hasAd; ShowAdIfAvailable leads to OnEvent, where opening
 * sets isShowingAd, and closing or failing clears both flags and calls LoadAd again. A failed load
 * is not retried here, so the next attempt has to come from a caller. Both SDK callbacks check the
 * alive_ token before they touch the adapter.
 */
#include "framework/ads/AppOpenAdapter/AdmobAdapter.h"

#include "framework/analytics/AnalyticsSender.h"
#include "framework/app/BuildSetting.h"
#include "platform/services/Services.h"
#include "platform/services/appopen/AppOpenAds.h"
#include "platform/services/attribution/Attribution.h"

namespace Orrivane::Ads::AppOpenAdapter {

using Core::AnalyticsV2::AnalyticsSender;
using platform::AppOpenEvent;

namespace {

// The placement of every app-open report.
constexpr const char* kPlacement = "app_open";

}  // namespace
using platform::AppOpenEventType;

void AdmobAdapter::LoadAd() {
    auto& log = Printer().GetFuncPrinter("LoadAd");
    log.Begin();
    log.Call("AppOpenAd.Load");
    // The callback captures a raw this, so it also carries a weak reference that expires with the
    // adapter; without that check a late answer would reach a destroyed object.
    std::weak_ptr<const bool> alive = alive_;
    platform::Services::Get<platform::AppOpenAds>().LoadAd(
        BuildTools::BuildSetting::APPOPEN_AD_ID(), [this, alive](const std::optional<std::string>& error) {
            if (!alive.expired()) {
                OnLoaded(error);
            }
        });
}

void AdmobAdapter::ShowAdIfAvailable() {
    auto& log = Printer().GetFuncPrinter("ShowAdIfAvailable");
    log.Begin();
    if (!hasAd) {
        log.Stop("is not ad available");
        return;
    }
    // Opening an ad does not clear hasAd, so the test above still passes while the ad is on screen
    // and this one has to refuse the repeated show.
    if (isShowingAd) {
        log.Stop("Is showing ad");
        return;
    }
    std::weak_ptr<const bool> alive = alive_;
    platform::Services::Get<platform::AppOpenAds>().Show(BuildTools::BuildSetting::APPOPEN_AD_ID(),
                                                         [this, alive](const AppOpenEvent& event) {
                                                             if (!alive.expired()) {
                                                                 OnEvent(event);
                                                             }
                                                         });
    AnalyticsSender::AdsAppOpen().Load(kPlacement);
    log.End();
}

void AdmobAdapter::OnLoaded(const std::optional<std::string>& error) {
    auto& log = Printer().GetFuncPrinter("LoadAd");
    log.Callback(std::string("AppOpenAd.Load. result: ") + (error ? "False" : "True"));
    // A failed load leaves no ad, even when one was held before the request.
    hasAd = !error;
    if (error) {
        log.Stop("Failed to load ad. reason: " + *error);
        return;
    }
    log.End();
}

void AdmobAdapter::OnEvent(const AppOpenEvent& event) {
    switch (event.type) {
        case AppOpenEventType::Opened:
            isShowingAd = true;
            AnalyticsSender::AdsAppOpen().Show(kPlacement);
            break;
        case AppOpenEventType::Closed:
            // Both flags are cleared before LoadAd, so an answer arriving within that call would
            // not have its hasAd overwritten.
            hasAd = false;
            isShowingAd = false;
            LoadAd();
            AnalyticsSender::AdsAppOpen().Complete(kPlacement);
            break;
        case AppOpenEventType::FailedToPresent:
            OnFailedToPresent(event);
            break;
        case AppOpenEventType::Impression:
            Printer().GetFuncPrinter("OnAdImpressionRecorded").Begin();
            break;
        case AppOpenEventType::Paid:
            OnPaid(event);
            break;
    }
}

void AdmobAdapter::OnFailedToPresent(const AppOpenEvent& event) {
    // An empty message is logged as "unknown", while the analytics report below receives it as it
    // came.
    Printer()
        .GetFuncPrinter("OnAdFullScreenContentFailed")
        .Begin("reason: " + (event.message.empty() ? std::string("unknown") : event.message));
    hasAd = false;
    // A failure after the ad opened still ends it; left set, the first stage load would wait for ever.
    isShowingAd = false;
    LoadAd();
    AnalyticsSender::AdsAppOpen().FailedToShow(
        kPlacement, Core::AnalyticsV2::ErrorInfo(Core::AnalyticsV2::EErrorFromType::Admob, 0, event.message));
}

void AdmobAdapter::OnPaid(const AppOpenEvent& event) {
    auto& log = Printer().GetFuncPrinter("OnAdPaid");
    const std::string currency = event.currencyCode.empty() ? "unknown" : event.currencyCode;
    log.Begin("currency: " + currency + ",  value: " + std::to_string(event.valueMicros));
    if (!event.hasValue) {
        log.Error("value is null");
        return;
    }
    // The value is in millionths of a currency unit: 2500000 becomes 2.5. The division is done in
    // double and only its result is narrowed to float. The currency goes out as received, so the
    // "unknown" used in the log does not reach the attribution service.
    platform::Services::Get<platform::Attribution>().TrackAdRevenue(
        {.source = "admob_sdk",
         .revenue = static_cast<float>(static_cast<double>(event.valueMicros) / 1000000.0),
         .currency = event.currencyCode,
         .network = "ADMOB",
         .placement = "APP_OPEN"});
}

Util::LogClassPrinter& AdmobAdapter::Printer() {
    static Util::LogClassPrinter printer("AppOpenAdapter.AdmobAdapter", "#8b4513");
    return printer;
}

}  // namespace Orrivane::Ads::AppOpenAdapter
