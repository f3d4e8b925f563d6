#pragma once

#include <array>
#include <functional>
#include <string>

#include "framework/ads/AdsPlacements.h"
#include "framework/app/LogClassPrinter.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/runtime/records/EnumMember.h"

namespace Orrivane::LaunchOps::Ads {

class PausedAdController;

// The door through which the game asks for ads. Above the ad manager it keeps the publisher's rules: ad
// removal, the developer skip switches, a 30 s safety time-out for interstitials and the locks that keep
// the resume ad away while another ad runs; it sends the analytics steps of each request. State lives in
// static fields for the process. Main thread only.
class AdsHelper {
public:
    // The bottom or top banner.
    class Banner {
    public:
        // Set by the first Load, never cleared.
        static inline bool IsLoaded = false;
        static inline EBannerPosition BannerPositionEnum = EBannerPosition::Bottom;

        // Once per process: keeps the position and asks for the banner there; later calls do nothing.
        static void Load(EBannerPosition position);
        // Puts the loaded banner up; before Load it only logs an error.
        static void Show();
        // Takes the banner down, loaded or not.
        static void Hide();
        // The ad manager's banner is up.
        static bool IsVisibled();
    };

    // Interstitials, one request at a time.
    class Interstitial {
    public:
        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_is_sk";
        // How long a request may wait for the ad manager before its caller is answered anyway.
        static constexpr float kTimeOutSeconds = 30.0f;

        // Frees the avatar's movement after an interstitial; the game installs it at boot.
        static inline std::function<void()> releaseAvatar;

        // Shows an interstitial for the placement; `done` (may be empty) runs exactly once.
        static void Show(EInterstitialPlacement placement, std::function<void()> done);
        // Shows it with the percentage chance held in the remote value of `probKey`.
        static void ShowWithProb(EInterstitialPlacement placement, const std::string& probKey,
                                 std::function<void()> done);
        static bool IsAdReady();
        // The profile's no-ads flag.
        static bool HasNoAds();
        static void set_HasNoAds(bool value);
        // The developer switch that skips interstitials: a development build and the stored value 1.
        static bool IsOnSkippedCheat();
        static void set_IsOnSkippedCheat(bool value);

    private:
        // The request for the placement text.
        static void Request(const std::string& placement, std::function<void()> done);
        // The ad manager's answer to the request `request`.
        static void Complete(int request, const std::string& placement);
        static platform::Routine Co_TimeOut(int request);
        static Orrivane::Util::LogClassPrinter& Printer();

        // The caller's callback with the avatar release, of the request `_request`; empty when answered.
        static inline std::function<void()> _doneCallback;
        static inline platform::RoutineHandle _coTimeOut;
        // The latest request; an answer of an earlier one touches nothing of it.
        static inline int _request = 0;
    };

    // Rewarded videos.
    class RewardedVideo {
    public:
        static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";

        // True from a Show until its callback has run.
        static inline bool IsShowing = false;

        // One video at a time; `done` hears true only when the reward was earned. A Show while another
        // runs is dropped without an answer.
        static void Show(ERewardedPlacement placement, std::function<void(bool)> done);
        // As Show for the placement's name followed by `ext`, without the one-at-a-time guard.
        static void ShowWithExt(ERewardedPlacement placement, const std::string& ext,
                                std::function<void(bool)> done);
        // The developer switch that grants rewards without an ad: a development build and the value 1.
        static bool IsOnSkippedCheat();
        static void set_IsOnSkippedCheat(bool value);

    private:
        static void Request(const std::string& placement, std::function<void(bool)> done);
        static Orrivane::Util::LogClassPrinter& Printer();
    };

    // The ad on resume, held back while other ads run.
    class Paused {
    public:
        // What holds the resume ad back (flags).
        enum class ELockPlacement { None = 0, AdsInterstitial = 1, AdsRewardedVideo = 2, InAppPurchase = 4 };

        static inline bool IsInited = false;
        static inline bool IsEnabled = false;
        // Local times of the last pause and of the last full-screen ad.
        static inline double LastTimePaused = 0.0;
        static inline double LastTimeShown = 0.0;
        // Seconds in the background before the resume ad may show.
        static inline float Interval = 5.0f;

        // Sets or clears lock flags; with none left the last ad time is now.
        static void SetLock(ELockPlacement placement, bool on);
        // A lock flag is set.
        static bool IsLocked() { return _lockPlacements != 0; }
        // Sets the resume ad up from the remote configuration.
        static void Init();

    private:
        static inline int _lockPlacements = 0;
        static inline platform::Ref<PausedAdController> _controller;
    };
};

}  // namespace Orrivane::LaunchOps::Ads
