#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ads/InterstitialRules.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/records/EnumMember.h"

namespace Orrivane::Ads {

namespace Adapter {
class IAdapter;
}

// The single entry to interstitials, rewarded videos, the banner and the medium rectangle. It owns the ad
// network's adapter, decides by the remote frequency rules whether an interstitial may be shown, and hands
// every full-screen result back to its caller in its own per-frame step, after the update-required nag
// when the application is older than the remote "ADS_NR". The start-up sequence starts it once; it then
// lives on an object that survives scene loads. Main thread only.
class AdManager : public platform::Behaviour {
public:
    // What a rewarded-video request ended with.
    enum class Code {
        NONE = 0,
        // Closed after the reward was earned.
        REWARED = 1,
        // Closed without the reward.
        SUCCESS = 2,
        // Refused: no manager, no adapter, disabled, no ad unit, or replaced by a newer request.
        FAIL = 3,
        CANCEL = 4,
        // Nothing was ready and no wait was asked for, or the display failed.
        LOAD_FAIL = 5,
        // The wait for a video ran out.
        TIME_OUT = 6,
    };
    // Where the banner sits.
    enum class BannerPosiiton {
        TOP = 0,
        BOTTOM = 1,
        TOP_LEFT = 2,
        TOP_RIGHT = 3,
        BOTTOM_LEFT = 4,
        BOTTOM_RIGHT = 5
    };

    // The started manager; unset until Init.
    static inline platform::Ref<AdManager> singleton;
    // Set when the manager starts; every load and show refuses while it is false.
    static inline bool Enable = false;
    // The shell's switch for an interstitial on resume; nothing turns it on.
    static inline bool EnablePauseAd = false;

    // Starts the manager once, then calls `doneCallback`.
    static void Init(const std::function<void()>& doneCallback);
    // A rewarded video can be shown now.
    static bool IsRewardedAdReady();
    // Requests a rewarded video; `callback` receives one code, on a later frame unless refused here.
    static void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                  bool waitUntilLoaded, float timeOut);
    // The adapter's interstitial is ready.
    static bool IsInterstitialReady();
    // Asks the adapter for an interstitial.
    static void LoadInterstitial();
    // An interstitial under the frequency rules; `callback` runs once when the request has ended.
    static void ShowInterstitialByCondition(std::function<void()> callback, std::string placement);
    // An interstitial without the rules; `callback` receives true when the ad was shown.
    static void ShowInterstitial(std::function<void(bool)> callback, const std::string& placement,
                                 bool waitUntilLoaded, float timeOut);
    // The frequency rules at `stage`; false without a manager.
    static bool CheckInterstitial(int stage);
    static bool IsFirstInterstitial() { return InterstitialRules::IsFirstInterstitial(); }
    static void SetToNotFirstInterstitial() { InterstitialRules::SetToNotFirstInterstitial(); }
    static bool IsIntervalOver() { return InterstitialRules::IsIntervalOver(); }
    // Prepares the banner; only while enabled.
    static void LoadBanner(BannerPosiiton position, std::optional<float> bannerWidth = std::nullopt);
    // Puts the banner up once; a second show while it is up does nothing.
    static void ShowBanner();
    // Takes the banner down when it is up.
    static void HideBanner();
    // True from a banner show until the next hide.
    static bool IsVisibleBanner();
    // Forwarders to the adapter.
    static void CancelInterstitial();
    static void HideInterstitial();
    static bool IsMRECReady();
    static void ShowMREC();
    static void HideMREC();
    // Decisions counted in the current rules window, and when it began.
    static int CurrentAdCounter();
    static double PrevTime();

    // Puts `adapter` in place of the started manager's adapter (a simulated one, say); none leaves the
    // manager refusing what needs one.
    static void SetAdapter(std::unique_ptr<Adapter::IAdapter> adapter);

    // A second manager destroys its own object.
    void Awake() override;
    // Tells the adapter about the pause.
    void OnApplicationPause(bool pauseStatus) override;
    // Delivers the results stored since the last frame, rewarded videos first.
    void Update() override;
    AdManager();
    ~AdManager() override;

private:
    // One full-screen request waiting for its answer; `R` is the answer's type.
    template <typename R>
    struct Request {
        int id = 0;
        std::function<void(R)> callback;
        R result{};
        // The adapter has answered; delivery follows at the next per-frame step.
        bool done = false;
    };

    // The started manager when it has an adapter, else nullptr.
    static AdManager* WithAdapter();
    // Stores `result` for the request `id`, when it still waits; the last answer before a frame wins.
    template <typename R>
    static void Store(std::vector<Request<R>>& requests, int id, R result);
    // Takes out the answered requests, in the order they were made.
    template <typename R>
    static std::vector<Request<R>> TakeAnswered(std::vector<Request<R>>& requests);
    // Hands `request`'s result to its caller, after the update nag when it applies; `logs` says whether
    // the steps are logged (rewarded videos) and `codeName` names the result in them.
    template <typename R>
    static void Deliver(Request<R> request, bool logs, const std::string& codeName);
    // The interstitial completion of a gated request.
    static void CompleteByCondition(bool shown, const std::string& placement,
                                    const std::function<void()>& done);

    std::unique_ptr<Adapter::IAdapter> adapter_;
    InterstitialRules rules_;
    std::vector<Request<Code>> rewarded_;
    std::vector<Request<bool>> interstitials_;
    int nextRequestId_ = 0;
    bool isVisibleBanner_ = false;
};

constexpr auto EnumMembers(AdManager::Code) {
    using E = AdManager::Code;
    return std::to_array<platform::EnumMember<E>>({{E::NONE, "NONE"},
                                                   {E::REWARED, "REWARED"},
                                                   {E::SUCCESS, "SUCCESS"},
                                                   {E::FAIL, "FAIL"},
                                                   {E::CANCEL, "CANCEL"},
                                                   {E::LOAD_FAIL, "LOAD_FAIL"},
                                                   {E::TIME_OUT, "TIME_OUT"}});
}

}  // namespace Orrivane::Ads
