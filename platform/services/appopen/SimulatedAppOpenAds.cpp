/*
 * Plays the app-open ad cycle from settings: a load draws its outcome at once, and when its delay
 * ends a filled unit is put in `held_`, from which Show takes it. Show then reports the ad's life
 * as a series of events sent through Emit. Native ads only report whether they loaded and never
 * enter `held_`.
 */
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
    const std::optional<std::string> error = DrawLoadError("fillRate", "loadError");
    // The journal writes a successful load as an empty error text, while the callback receives no
    // value at all.
    Later(Delay("loadDelay"), "OnAdLoaded", {{"adUnitId", adUnitId}, {"error", error.value_or("")}},
          [this, adUnitId, error, done = std::move(done)] {
              // The unit is held before `done` runs, so the callback can already show the ad.
              if (!error) {
                  held_.insert(adUnitId);
              }
              done(error);
          });
}

void SimulatedAppOpenAds::LoadNativeAd(const std::string& adUnitId,
                                       std::function<void(const std::optional<std::string>& error)> done) {
    Record("LoadNativeAd", {{"adUnitId", adUnitId}});
    // Native loads have their own fill rate and error message but share "loadDelay" with app-open
    // loads.
    const std::optional<std::string> error = DrawLoadError("nativeFillRate", "nativeLoadError");
    Later(Delay("loadDelay"), "OnNativeAdLoaded", {{"adUnitId", adUnitId}, {"error", error.value_or("")}},
          [error, done = std::move(done)] { done(error); });
}

std::optional<std::string> SimulatedAppOpenAds::DrawLoadError(std::string_view fillRate,
                                                              std::string_view loadError) {
    // No value means the load is filled. With no rate configured, 1.0 is used.
    if (Chance(Setting<double>(fillRate, 1.0))) {
        return std::nullopt;
    }
    return Setting<std::string>(loadError, "No fill.");
}

void SimulatedAppOpenAds::Show(const std::string& adUnitId,
                               std::function<void(const AppOpenEvent&)> onEvent) {
    Record("Show", {{"adUnitId", adUnitId}});
    // The erase both checks for a held ad and uses it up, so showing the unit again takes another
    // load. A refusal is reported through `onEvent`, like the events of a real show.
    if (held_.erase(adUnitId) == 0) {
        Emit(0.0, {.type = AppOpenEventType::FailedToPresent, .message = "No ad is loaded."}, onEvent);
        return;
    }
    const double duration = Delay("showDuration");
    Emit(0.0, {.type = AppOpenEventType::Opened}, onEvent);
    Emit(0.0, {.type = AppOpenEventType::Impression}, onEvent);
    // The value is in millionths of the currency: 2500 with "USD" is 0.0025 dollars. The event
    // says it has a value even when the amount is the default 0.
    Emit(0.0,
         {.type = AppOpenEventType::Paid,
          .hasValue = true,
          .valueMicros = Setting<std::int64_t>("valueMicros", 0),
          .currencyCode = Setting<std::string>("currency", "USD")},
         onEvent);
    // Closed is the only event of a show that waits for the duration; the others are scheduled
    // with no delay.
    Emit(duration, {.type = AppOpenEventType::Closed}, onEvent);
}

void SimulatedAppOpenAds::Emit(double seconds, const AppOpenEvent& event,
                               const std::function<void(const AppOpenEvent&)>& onEvent) {
    // The journal name comes from the enum's table, so Closed is recorded as
    // "OnAdFullScreenContentClosed". The callback keeps copies of the event and `onEvent`, since
    // both parameters are references that may be gone when it runs.
    Later(seconds, nlohmann::json(event.type).get<std::string>(), event,
          [onEvent, event] { onEvent(event); });
}

}  // namespace platform
