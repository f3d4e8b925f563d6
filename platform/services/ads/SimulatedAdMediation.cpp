/*
 * Plays the mediation SDK from the settings and one state record per ad unit id. Calls are
 * journalled, change the unit's flags and schedule callbacks, which Emit brings to the single
 * event handler on a later frame. A load sets `loading` and, if it fills, `loaded`; a successful
 * show uses up `loaded` and holds `showing` until Hidden. Views can load again while loaded, which
 * their refresh relies on. Scheduled events remember the unit's generation, so destroying a view
 * silences those still on their way.
 */
#include "platform/services/ads/SimulatedAdMediation.h"

#include <optional>
#include <utility>

namespace platform {

namespace {

using nlohmann::json;

// The SDK's own errors, which the settings may replace.
const AdError kNoFill{.code = 204, .name = "NoFill", .message = "No ad is available to show."};
const AdError kNotReady{.code = -24, .name = "AdNotReady", .message = "The ad is not ready to be shown."};
const AdError kDisplayFailed{
    .code = -4205, .name = "AdDisplayFailedError", .message = "The ad failed to display."};

// The enum's JSON name, such as "mrec" for MRec, doubles as the name of the format's settings
// section.
std::string Key(AdFormat format) {
    return json(format).get<std::string>();
}

}  // namespace

SimulatedAdMediation::SimulatedAdMediation() : SimulatedService("AdMediation") {}

void SimulatedAdMediation::SetEventHandler(std::function<void(const AdEvent&)> handler) {
    handler_ = std::move(handler);
}

void SimulatedAdMediation::Initialize(const std::string& sdkKey, std::function<void()> onInitialized) {
    // The key is a secret of the build: only whether one was given goes to the journal.
    Record("Initialize", {{"hasSdkKey", !sdkKey.empty()}});
    Later(Delay("initializeDelay"), "OnSdkInitialized", {}, std::move(onInitialized));
}

void SimulatedAdMediation::SetHasUserConsent(bool consent) {
    Record("SetHasUserConsent", {{"consent", consent}});
}

void SimulatedAdMediation::SetDoNotSell(bool doNotSell) {
    Record("SetDoNotSell", {{"doNotSell", doNotSell}});
}

void SimulatedAdMediation::SetVerboseLogging(bool verbose) {
    Record("SetVerboseLogging", {{"verbose", verbose}});
}

void SimulatedAdMediation::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
}

void SimulatedAdMediation::LoadAd(AdFormat format, const std::string& adUnitId) {
    Record("LoadAd", {{"format", format}, {"adUnitId", adUnitId}});
    StartLoad(format, adUnitId);
}

bool SimulatedAdMediation::IsAdReady(AdFormat format, const std::string& adUnitId) {
    // Indexing creates the record the first time a unit is mentioned, so asking before any load is
    // allowed.
    const AdUnit& unit = units_[adUnitId];
    const bool ready = unit.loaded && !unit.showing;
    Record("IsAdReady", {{"format", format}, {"adUnitId", adUnitId}, {"ready", ready}});
    return ready;
}

void SimulatedAdMediation::ShowAd(AdFormat format, const std::string& adUnitId,
                                  const std::string& placement) {
    Record("ShowAd", {{"format", format}, {"adUnitId", adUnitId}, {"placement", placement}});
    AdUnit& unit = units_[adUnitId];
    std::optional<AdError> failure;
    if (!unit.loaded || unit.showing) {
        failure = Error("notReady", kNotReady);
    } else {
        // The ad is used up even when its display then fails, so the unit needs another load
        // before the next show. With a displayFailRate of 0.25, a draw of 0.1 fails and a draw of
        // 0.6 goes on to Present.
        unit.loaded = false;
        if (Chance(FormatSetting(format, "displayFailRate", 0.0))) {
            failure = Error("displayFailed", kDisplayFailed);
        }
    }
    if (failure) {
        // Even with no delay the answer comes on a later frame, so the handler does not run inside
        // ShowAd.
        Emit(0.0, {.type = AdEventType::DisplayFailed,
                   .format = format,
                   .info = Info(format, adUnitId, placement),
                   .error = *failure});
        return;
    }
    // Set now and not at Displayed, so that a second ShowAd in between is answered as not ready
    // and a LoadAd is ignored. The Hidden event clears it.
    unit.showing = true;
    Present(format, adUnitId, placement);
}

void SimulatedAdMediation::SetLocalExtraParameter(AdFormat format, const std::string& adUnitId,
                                                  const std::string& key, const std::string& value) {
    Record("SetLocalExtraParameter",
           {{"format", format}, {"adUnitId", adUnitId}, {"key", key}, {"value", value}});
}

void SimulatedAdMediation::CreateAdView(AdFormat format, const std::string& adUnitId,
                                        AdViewPosition position) {
    Record("CreateAdView", {{"format", format}, {"adUnitId", adUnitId}, {"position", position}});
    // Marked before the load starts, because StartLoad lets only views reload while loaded, and
    // the end of the load reads the flag to decide on revenue and refresh.
    units_[adUnitId].isView = true;
    StartLoad(format, adUnitId);
}

void SimulatedAdMediation::SetAdViewWidth(const std::string& adUnitId, float width) {
    Record("SetAdViewWidth", {{"adUnitId", adUnitId}, {"width", width}});
}

void SimulatedAdMediation::SetAdViewBackgroundColor(const std::string& adUnitId, Color color) {
    Record("SetAdViewBackgroundColor",
           {{"adUnitId", adUnitId}, {"color", {color.r, color.g, color.b, color.a}}});
}

void SimulatedAdMediation::ShowAdView(AdFormat format, const std::string& adUnitId) {
    Record("ShowAdView", {{"format", format}, {"adUnitId", adUnitId}});
    units_[adUnitId].visible = true;
}

void SimulatedAdMediation::HideAdView(AdFormat format, const std::string& adUnitId) {
    Record("HideAdView", {{"format", format}, {"adUnitId", adUnitId}});
    units_[adUnitId].visible = false;
}

void SimulatedAdMediation::DestroyAdView(AdFormat format, const std::string& adUnitId) {
    Record("DestroyAdView", {{"format", format}, {"adUnitId", adUnitId}});
    AdUnit& unit = units_[adUnitId];
    // The other fields return to their defaults while the generation goes up. A load scheduled at
    // generation 3 then finds 4 and is dropped, even when a new view for the same unit exists by
    // then.
    unit = AdUnit{.generation = unit.generation + 1};
}

double SimulatedAdMediation::FormatSetting(AdFormat format, const std::string& key, double fallback) const {
    // For Rewarded and "fillRate" this reads "AdMediation/rewarded/fillRate", since Setting puts
    // the service's name in front.
    return Setting<double>(Key(format) + "/" + key, fallback);
}

AdInfo SimulatedAdMediation::Info(AdFormat format, const std::string& adUnitId,
                                  const std::string& placement) const {
    // A Banner unit "u1" gets the network placement "banner-u1". Settings are read when the event
    // is built, not when it is delivered.
    return {.adUnitId = adUnitId,
            .networkName = Setting<std::string>("networkName", "SimulatedNetwork"),
            .networkPlacement = Key(format) + "-" + adUnitId,
            .placement = placement,
            .waterfallName = Setting<std::string>("waterfallName", "Default Waterfall"),
            .revenue = FormatSetting(format, "revenue", 0.0),
            .currency = Setting<std::string>("currency", "USD")};
}

AdError SimulatedAdMediation::Error(const std::string& kind, const AdError& fallback) const {
    // A partial override is not merged with the fallback: an entry holding only a code of 7 gives
    // an empty name and message.
    return Setting<AdError>("errors/" + kind, fallback);
}

void SimulatedAdMediation::Emit(double seconds, AdEvent event, std::function<void()> after) {
    const std::string callback = json(event.type).get<std::string>();
    json details = event;
    // Taken when the event is scheduled and compared on delivery, so the event's info must carry
    // the unit id.
    const int generation = units_[event.info.adUnitId].generation;
    Later(seconds, callback, std::move(details),
          [this, generation, event = std::move(event), after = std::move(after)] {
              // Later has journalled the callback by now, so a dropped event still leaves its line
              // in the journal.
              if (units_[event.info.adUnitId].generation != generation) {
                  return;
              }
              // State changes before the handler hears of the event. A handler that calls LoadAd
              // on Hidden therefore finds `showing` cleared and the load starts; one that calls
              // IsAdReady on Loaded gets true for a full-screen ad.
              if (after) {
                  after();
              }
              // Looked up on delivery, so a handler set after the event was scheduled still
              // receives it.
              if (handler_) {
                  handler_(event);
              }
          });
}

void SimulatedAdMediation::StartLoad(AdFormat format, const std::string& adUnitId) {
    AdUnit& unit = units_[adUnitId];
    // These requests end without a callback: a load is under way, the ad is on screen, or a
    // full-screen ad is already waiting.
    if (unit.loading || unit.showing || (unit.loaded && !unit.isView)) {
        return;
    }
    unit.loading = true;
    // The outcome is drawn when the load starts, so the order of draws does not depend on how long
    // loads take.
    const bool filled = Chance(FormatSetting(format, "fillRate", 1.0));
    if (!filled) {
        Emit(FormatSetting(format, "loadDelay", 0.0),
             {.type = AdEventType::LoadFailed,
              .format = format,
              .info = Info(format, adUnitId, ""),
              .error = Error("noFill", kNoFill)},
             [this, adUnitId] { units_[adUnitId].loading = false; });
        return;
    }
    Emit(FormatSetting(format, "loadDelay", 0.0),
         {.type = AdEventType::Loaded, .format = format, .info = Info(format, adUnitId, "")},
         [this, format, adUnitId] {
             AdUnit& loaded = units_[adUnitId];
             loaded.loading = false;
             loaded.loaded = true;
             if (!loaded.isView) {
                 return;
             }
             // A view earns once for each load that finishes while it is visible; a hidden one
             // goes on refreshing without revenue.
             if (loaded.visible) {
                 Emit(0.0, {.type = AdEventType::RevenuePaid,
                            .format = format,
                            .info = Info(format, adUnitId, "")});
             }
             const double refresh = FormatSetting(format, "refreshInterval", 0.0);
             if (refresh > 0.0) {
                 // A refresh is no SDK event, so it bypasses Emit and the handler and has to
                 // compare the generation itself. With a refreshInterval of 10 and a loadDelay of
                 // 1, a view that keeps filling loads about every 11 seconds.
                 Later(refresh, "Refresh", {{"format", format}, {"adUnitId", adUnitId}},
                       [this, format, adUnitId, generation = loaded.generation] {
                           if (units_[adUnitId].generation == generation) {
                               StartLoad(format, adUnitId);
                           }
                       });
             }
         });
}

void SimulatedAdMediation::Present(AdFormat format, const std::string& adUnitId,
                                   const std::string& placement) {
    // Built once, so that the events of one show agree on revenue and placement.
    const AdInfo info = Info(format, adUnitId, placement);
    // The ad's time on screen counts from its display.
    Emit(0.0, {.type = AdEventType::Displayed, .format = format, .info = info},
         [this, format, adUnitId, info] {
             // With a showDuration of 4, a click comes about 2 seconds after the display, and the
             // reward and Hidden after about 4. These events are scheduled before the handler
             // hears Displayed, but none arrives ahead of it, because Later waits for at least the
             // next frame.
             const double duration = FormatSetting(format, "showDuration", 0.0);
             Emit(0.0, {.type = AdEventType::RevenuePaid, .format = format, .info = info});
             if (Chance(FormatSetting(format, "clickRate", 0.0))) {
                 Emit(duration / 2.0, {.type = AdEventType::Clicked, .format = format, .info = info});
             }
             // The format is tested first, so an interstitial makes no reward draw and leaves the
             // random sequence as it was.
             if (format == AdFormat::Rewarded && Chance(FormatSetting(format, "rewardRate", 1.0))) {
                 Emit(duration, {.type = AdEventType::ReceivedReward,
                                 .format = format,
                                 .info = info,
                                 .rewardLabel = Setting<std::string>("rewarded/rewardLabel", "reward"),
                                 .rewardAmount = Setting<int>("rewarded/rewardAmount", 1)});
             }
             Emit(duration, {.type = AdEventType::Hidden, .format = format, .info = info},
                  [this, adUnitId] { units_[adUnitId].showing = false; });
         });
}

}  // namespace platform
