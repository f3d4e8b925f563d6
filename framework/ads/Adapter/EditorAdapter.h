#pragma once

#include "framework/ads/Adapter/DummyAdapter.h"

namespace Orrivane::Ads::Adapter {

// The simulated network of the editor: like DummyAdapter, but interstitials and rewarded videos are always
// ready.
class EditorAdapter : public DummyAdapter {
public:
    bool IsInterstitialReady() override { return true; }
    bool IsRewardedVideoReady() override { return true; }
};

}  // namespace Orrivane::Ads::Adapter
