/*
 * Times the stages of a full-screen ad as Firebase performance traces. Trace names are built again
 * from the prefix and a step on each call, so a start and its stop meet by name alone and no trace
 * handle is kept. The calls must therefore follow the ad's own order: bid, load, show, display,
 * close. Attributes are put between a trace's start and its stop.
 */
#include "framework/ads/Adapter/AdTraces.h"

#include "framework/analytics/Performance/FirebasePerformance.h"

namespace Orrivane::Ads::Adapter {

namespace {

using Performance = Core::AnalyticsV2::FirebasePerformance;

constexpr const char* kBid = "_LOAD_AZ";
constexpr const char* kLoad = "_LOAD";
constexpr const char* kShow = "_SHOW";
constexpr const char* kComplete = "_COMPLETE";

}  // namespace

// The slot id goes under the same "AdUnitId" key that the load trace uses for its unit.
void AdTraces::BidStarted(const std::string& slotId) const {
    Performance::StartTrace(Name(kBid));
    Performance::PutAttribute(Name(kBid), "AdUnitId", slotId);
}

void AdTraces::BidSucceeded() const {
    Performance::StopTrace(Name(kBid));
}

void AdTraces::BidFailed(const platform::AdError& error) const {
    Performance::PutAttribute(Name(kBid), "Error", error.message);
    Performance::StopTrace(Name(kBid));
}

void AdTraces::LoadStarted(const std::string& adUnitId) const {
    Performance::StartTrace(Name(kLoad));
    Performance::PutAttribute(Name(kLoad), "AdUnitId", adUnitId);
}

void AdTraces::Loaded(const platform::AdInfo& info) const {
    PutAd(Name(kLoad), info, "_");
    Performance::StopTrace(Name(kLoad));
}

// Puts the unit and the error only; the network and its placement are recorded for a successful
// load.
void AdTraces::LoadFailed(const platform::AdInfo& info, const platform::AdError& error) const {
    Performance::PutAttribute(Name(kLoad), "AdUnitId_", info.adUnitId);
    Performance::PutAttribute(Name(kLoad), "Error", error.message);
    Performance::StopTrace(Name(kLoad));
}

void AdTraces::ShowStarted(const std::string& placement, const std::string& adUnitId) const {
    Performance::StartTrace(Name(kShow));
    Performance::PutAttribute(Name(kShow), "Placement", placement);
    Performance::PutAttribute(Name(kShow), "AdUnitId", adUnitId);
}

// The closing values of the show trace end in "_", while the same values open the "_COMPLETE"
// trace without an ending; Closed puts them there again with "_". After DisplayFailed no
// "_COMPLETE" trace is started.
void AdTraces::Displayed(const platform::AdInfo& info) const {
    PutAd(Name(kShow), info, "_");
    Performance::StopTrace(Name(kShow));
    Performance::StartTrace(Name(kComplete));
    PutAd(Name(kComplete), info, "");
}

void AdTraces::DisplayFailed(const platform::AdInfo& info, const platform::AdError& error) const {
    PutAd(Name(kShow), info, "_");
    Performance::PutAttribute(Name(kShow), "Error", error.message);
    Performance::StopTrace(Name(kShow));
}

void AdTraces::Closed(const platform::AdInfo& info) const {
    PutAd(Name(kComplete), info, "_");
    Performance::StopTrace(Name(kComplete));
}

// "Placement" here is the network's own, while ShowStarted puts the caller's, so a show trace can
// hold both, as "Placement_" and "Placement".
void AdTraces::PutAd(const std::string& trace, const platform::AdInfo& info, const char* suffix) {
    const std::string end = suffix;
    Performance::PutAttribute(trace, "AdUnitId" + end, info.adUnitId);
    Performance::PutAttribute(trace, "Network" + end, info.networkName);
    Performance::PutAttribute(trace, "Placement" + end, info.networkPlacement);
}

}  // namespace Orrivane::Ads::Adapter
