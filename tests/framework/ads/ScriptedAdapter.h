#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ads/Adapter/EditorAdapter.h"
#include "platform/core/objects/GameObject.h"

namespace testing_support {

// The editor's simulated network with answers the test gives: it keeps every callback and placement it was
// handed and counts what it was asked to do.
class ScriptedAdapter : public Orrivane::Ads::Adapter::EditorAdapter {
public:
    using Code = Orrivane::Ads::AdManager::Code;

    std::vector<std::function<void(Code)>> rewarded;
    std::vector<std::string> rewardedPlacements;
    std::vector<std::function<void(bool)>> interstitials;
    int loads = 0;
    int bannerLoads = 0;
    int bannerShows = 0;
    std::optional<Orrivane::Ads::AdManager::BannerPosiiton> bannerPosition;

    void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                           bool /*waitUntilLoaded*/, float /*timeOut*/) override {
        rewarded.push_back(std::move(callback));
        rewardedPlacements.push_back(placement);
    }
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& /*placement*/,
                          bool /*waitUntilLoaded*/, float /*timeOut*/) override {
        interstitials.push_back(std::move(callback));
    }
    void LoadInterstitial() override { ++loads; }
    void LoadBanner(Orrivane::Ads::AdManager::BannerPosiiton position,
                    std::optional<float> /*width*/) override {
        ++bannerLoads;
        bannerPosition = position;
    }
    void ShowBanner() override { ++bannerShows; }

    // Puts a scripted network in place of the live one under a fresh ad manager object, with ads enabled;
    // the manager keeps it. The caller disables ads and drops the manager afterwards.
    static ScriptedAdapter& Install() {
        Orrivane::Ads::AdManager::singleton =
            platform::GameObject::Create("AdManager")->AddComponent<Orrivane::Ads::AdManager>();
        auto adapter = std::make_unique<ScriptedAdapter>();
        ScriptedAdapter& network = *adapter;
        Orrivane::Ads::AdManager::SetAdapter(std::move(adapter));
        Orrivane::Ads::AdManager::Enable = true;
        return network;
    }
};

}  // namespace testing_support
