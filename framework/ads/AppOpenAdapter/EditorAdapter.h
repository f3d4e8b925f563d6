#pragma once

#include "framework/ads/AppOpenAdapter/IAppOpenAdapter.h"

namespace Orrivane::Ads::AppOpenAdapter {

// The editor's app-open ads: never available, never on screen; loads and shows are only logged.
class EditorAdapter : public IAppOpenAdapter {
public:
    bool IsAdAvailable() const override { return false; }
    bool IsShowingAd() const override { return false; }
    void LoadAd() override;
    void ShowAdIfAvailable() override;
};

}  // namespace Orrivane::Ads::AppOpenAdapter
