#pragma once

#include <string>

#include "platform/services/ads/AdError.h"
#include "platform/services/ads/AdInfo.h"

namespace Orrivane::Ads::Adapter {

// The performance traces of one full-screen ad kind: the bid ("<prefix>_LOAD_AZ"), the load ("_LOAD"),
// the show call up to the display ("_SHOW") and the display up to the close ("_COMPLETE"). Attributes put
// at a stop end in "_" so that they read apart from the ones put at the start.
class AdTraces {
private:
    std::string prefix_;

public:
    // Traces named "<prefix>_..." ("OV_IS", "OV_RV").
    explicit AdTraces(std::string prefix) : prefix_(std::move(prefix)) {}

    void BidStarted(const std::string& slotId) const;
    void BidSucceeded() const;
    void BidFailed(const platform::AdError& error) const;
    void LoadStarted(const std::string& adUnitId) const;
    void Loaded(const platform::AdInfo& info) const;
    void LoadFailed(const platform::AdInfo& info, const platform::AdError& error) const;
    void ShowStarted(const std::string& placement, const std::string& adUnitId) const;
    // Stops the show trace and starts the one of the display.
    void Displayed(const platform::AdInfo& info) const;
    void DisplayFailed(const platform::AdInfo& info, const platform::AdError& error) const;
    void Closed(const platform::AdInfo& info) const;

private:
    std::string Name(const char* step) const { return prefix_ + step; }
    // Puts the ad's unit, network and network placement under `suffix`-ended keys.
    static void PutAd(const std::string& trace, const platform::AdInfo& info, const char* suffix);
};

}  // namespace Orrivane::Ads::Adapter
