#include "platform/services/appopen/SimulatedAppOpenAds.h"

#include <utility>

namespace platform {

SimulatedAppOpenAds::SimulatedAppOpenAds() : SimulatedService("AppOpenAds") {}

void SimulatedAppOpenAds::Initialize(std::function<void()> done) {
    Record("Initialize");
    Later(Delay("initializeDelay"), "OnInitialized", {}, std::move(done));
}

void SimulatedAppOpenAds::InitializeNativeAds(std::function<void()> done) {
    Record("InitializeNativeAds");
    Later(Delay("initializeDelay"), "OnNativeAdsInitialized", {}, std::move(done));
}

void SimulatedAppOpenAds::LoadAd(const std::string& adUnitId,
                                 std::function<void(const std::optional<std::string>& error)> done) {
    Record("LoadAd", {{"adUnitId", adUnitId}});
    const bool filled = Chance(Setting<double>("fillRate", 1.0));
    const std::optional<std::string> error =
        filled ? std::nullopt : std::optional(Setting<std::string>("loadError", "No fill."));
    Later(Delay("loadDelay"), "OnAdLoaded", {{"adUnitId", adUnitId}, {"error", error.value_or("")}},
          [this, adUnitId, error, done = std::move(done)] {
              if (!error) {
                  held_.insert(adUnitId);
              }
              done(error);
          });
}

void SimulatedAppOpenAds::Show(const std::string& adUnitId,
                               std::function<void(const AppOpenEvent&)> onEvent) {
    Record("Show", {{"adUnitId", adUnitId}});
    if (held_.erase(adUnitId) == 0) {
        Emit(0.0, {.type = AppOpenEventType::FailedToPresent, .message = "No ad is loaded."}, onEvent);
        return;
    }
    const double duration = Delay("showDuration");
    Emit(0.0, {.type = AppOpenEventType::Opened}, onEvent);
    Emit(0.0, {.type = AppOpenEventType::Impression}, onEvent);
    Emit(0.0,
         {.type = AppOpenEventType::Paid,
          .hasValue = true,
          .valueMicros = Setting<std::int64_t>("valueMicros", 0),
          .currencyCode = Setting<std::string>("currency", "USD")},
         onEvent);
    Emit(duration, {.type = AppOpenEventType::Closed}, onEvent);
}

void SimulatedAppOpenAds::Emit(double seconds, const AppOpenEvent& event,
                               const std::function<void(const AppOpenEvent&)>& onEvent) {
    Later(seconds, nlohmann::json(event.type).get<std::string>(), event,
          [onEvent, event] { onEvent(event); });
}

}  // namespace platform
