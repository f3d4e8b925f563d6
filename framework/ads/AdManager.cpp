/*
 * Passes static ad calls on to the adapter held by one component, and brings the adapter's answers
 * back to the callers on the frame loop. A show call files a request under an id, the adapter's
 * callback only stores the result there, and Update later takes the answered requests out and
 * delivers them, after a possible update popup. Init has to run first: without a manager and
 * adapter, queries answer false and show calls with a callback report failure at once. Banner,
 * MREC and cancel calls go straight through and have no request.
 */
#include "framework/ads/AdManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/ads/AdFunnel.h"
#include "framework/ads/Adapter/ApplovinAdapter.h"
#include "framework/ads/Adapter/IAdapter.h"
#include "framework/ads/UpdateNag.h"
#include "framework/analytics/AnalyticsSender.h"
#include "framework/app/User.h"
#include "framework/app/statics/RemoteConfig.h"
#include "framework/app/update/AppUpdateNotifyManager.h"
#include "framework/util/StringExtension.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/objects/GameObject.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::Ads {

using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;
using Core::AnalyticsV2::EInterstitialAdsFunnel;
using Core::AppUpdateNotify::AppUpdateNotifyManager;
using EResult = AppUpdateNotifyManager::EResult;
using LaunchOps::Util::StringExtension;
using platform::Log;
using Statics::RemoteConfig;

namespace {

constexpr const char* kRewardedDelivery = "[Orrivane.Admanager.InvokeCallback_ShowRewardedVideo] ";
// The adapter's wait for an interstitial load, whatever the caller asked.
constexpr float kInterstitialWaitSeconds = 5.0f;

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// A repeated call creates nothing and only runs doneCallback.
void AdManager::Init(const std::function<void()>& doneCallback) {
    Log::Info("[Orrivane.Admanager.Init] Begin");
    if (singleton) {
        Log::Info("[Orrivane.Admanager.Init] Stop. already inited");
    } else {
        Log::Info("[Orrivane.Admanager._Init] Begin.");
        platform::GameObject* host = platform::GameObject::Create("AdManager");
        singleton = host->AddComponent<AdManager>();
        singleton->adapter_ = std::make_unique<Adapter::ApplovinAdapter>();
        Log::Info("[Orrivane.Admanager._Init] adapter: Orrivane.Ads.Adapter.ApplovinAdapter");
        // Set before the adapter's Init, so whatever that calls back into this class finds the
        // singleton, the adapter and Enable in place.
        Enable = true;
        singleton->adapter_->Init();
        // The host carries the adapter and the open requests, so it has to outlive the scene in
        // which Init ran.
        platform::Object::DontDestroyOnLoad(host);
        Log::Info("[Orrivane.Admanager._Init] End.");
    }
    // Runs before Init returns, on both branches; it does not mean that an ad has loaded.
    if (doneCallback) {
        doneCallback();
    }
}

// Removes a second manager along with its whole object. While Init is still adding the first one,
// singleton is unset, so that one passes.
void AdManager::Awake() {
    if (singleton && singleton.Get() != this) {
        platform::Object::Destroy(&gameObject());
    }
}

// Defaulted here, where IAdapter's header is included, because destroying the unique_ptr needs the
// complete type.
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

// The common guard of the static calls: null before Init, and also after SetAdapter was given a
// null adapter.
AdManager* AdManager::WithAdapter() {
    return singleton && singleton->adapter_ ? singleton.Get() : nullptr;
}

bool AdManager::IsRewardedAdReady() {
    AdManager* manager = WithAdapter();
    return manager != nullptr && Enable && manager->adapter_->IsRewardedVideoReady();
}

// A refused request hears FAIL inside this call; an accepted one is answered from Update, so
// callers must cope with both timings.
void AdManager::ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                  bool waitUntilLoaded, float timeOut) {
    Log::Info("[Orrivane.Admanager.ShowRewardedVideo] BEGIN | placement: " + placement);
    AdManager* manager = WithAdapter();
    if (manager == nullptr || !Enable) {
        Log::Info("[Orrivane.Admanager.ShowRewardedVideo] STOP | placement: " + placement +
                  (manager == nullptr ? ", error singleton" : ", false == enable"));
        if (callback) {
            callback(Code::FAIL);
        }
        return;
    }
    // The adapter drops a request that a newer one replaces; its caller still hears FAIL, on the next frame.
    for (Request<Code>& earlier : manager->rewarded_) {
        // A request that already has its answer but still waits for Update keeps that result.
        if (!earlier.done) {
            earlier.result = Code::FAIL;
            earlier.done = true;
        }
    }
    // Rewarded and interstitial requests draw from the same counter, so an id is not reused
    // between the two lists.
    const int id = ++manager->nextRequestId_;
    // Filed before the adapter is called: an answer given inside that call must already find its
    // entry.
    manager->rewarded_.push_back({.id = id, .callback = std::move(callback)});
    manager->adapter_->ShowRewardedVideo(
        [id](Code code) {
            // The callback holds the id rather than a pointer to the entry, since the vector may
            // move its entries as it grows, and it looks the singleton up again because the answer
            // can come much later.
            if (singleton) {
                Store(singleton->rewarded_, id, code);
            }
        },
        placement, waitUntilLoaded, timeOut);
    Log::Info("[Orrivane.Admanager.ShowRewardedVideo] END | placement: " + placement);
}

// Enable is not consulted here, unlike in the rewarded check.
bool AdManager::IsInterstitialReady() {
    AdManager* manager = WithAdapter();
    return manager != nullptr && manager->adapter_->IsInterstitialReady();
}

void AdManager::LoadInterstitial() {
    if (AdManager* manager = WithAdapter()) {
        manager->adapter_->LoadInterstitial();
    }
}

// The callback runs on each path: at once when ads are off or the rules say no, otherwise once the
// interstitial is answered, shown or not. Game flow can therefore continue from it.
void AdManager::ShowInterstitialByCondition(std::function<void()> callback, std::string placement) {
    AdFunnel::Send(EInterstitialAdsFunnel::ADFN_ISC_S);
    if (!Enable) {
        if (callback) {
            callback();
        }
        return;
    }
    AdFunnel::Send(EInterstitialAdsFunnel::ADFN_ISC_1_CHECK);
    if (placement.empty()) {
        placement = "levelend";
    }
    if (!CheckInterstitial(Core::User::Stage())) {
        // Nothing is shown this time, but a load is started so that an ad may be ready for a later
        // call.
        if (!IsInterstitialReady()) {
            LoadInterstitial();
        }
        if (callback) {
            callback();
        }
        return;
    }
    AnalyticsSender::AdsInterstitialEvent().Start(placement);
    AdFunnel::Send(EInterstitialAdsFunnel::ADFN_ISC_6_TRY);
    // The lambda keeps its own copy of placement, as it runs after this function has returned. The
    // 0 passed as the timeout has no effect; ShowInterstitial uses its own wait.
    ShowInterstitial([placement, callback = std::move(callback)](
                         bool shown) { CompleteByCondition(shown, placement, callback); },
                     placement, true, 0.0f);
}

void AdManager::CompleteByCondition(bool shown, const std::string& placement,
                                    const std::function<void()>& done) {
    if (shown) {
        AdFunnel::Send(EInterstitialAdsFunnel::ADFN_ISC_E);
        AnalyticsSender::AdsInterstitialEvent().Show(placement);
    } else {
        // The bool carries no reason for the failure, hence Unknown, code 0 and an empty message.
        AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, EErrorFromType::Unknown, 0, "");
    }
    if (done) {
        done();
    }
}

// Refuses with false inside the call when there is no adapter or ads are off. Earlier open
// requests are left alone: if id 3 is still showing and id 4 is refused, only 4 is marked and
// delivered, and 3 waits for its own answer.
void AdManager::ShowInterstitial(std::function<void(bool)> callback, const std::string& placement,
                                 bool waitUntilLoaded, float /*timeOut*/) {
    AdManager* manager = WithAdapter();
    if (manager == nullptr || !Enable) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // Each request keeps its own callback: the adapter answers a request it refuses at once, and the one it
    // serves later, so neither is lost.
    const int id = ++manager->nextRequestId_;
    manager->interstitials_.push_back({.id = id, .callback = std::move(callback)});
    manager->adapter_->ShowInterstitial(
        [id](bool shown) {
            if (singleton) {
                Store(singleton->interstitials_, id, shown);
            }
        },
        placement, waitUntilLoaded, kInterstitialWaitSeconds);
}

bool AdManager::CheckInterstitial(int stage) {
    return singleton && singleton->rules_.Check(stage);
}

void AdManager::LoadBanner(BannerPosiiton position, std::optional<float> bannerWidth) {
    AdManager* manager = WithAdapter();
    if (manager != nullptr && Enable) {
        manager->adapter_->LoadBanner(position, bannerWidth);
    }
}

// A second call while the banner is up stops here, so the adapter gets one show for each hide.
void AdManager::ShowBanner() {
    Log::Info("[OV.AdManager.ShowBanner] BEGIN");
    AdManager* manager = WithAdapter();
    const bool visible = IsVisibleBanner();
    if (manager == nullptr || !Enable || visible) {
        Log::Info("[OV.AdManager.ShowBanner] STOP | enable: " + BoolText(Enable && manager != nullptr) +
                  ",  IsVisibleBanner: " + BoolText(visible));
        return;
    }
    // Records that a show was asked for, not that the adapter has put a banner on screen.
    manager->isVisibleBanner_ = true;
    manager->adapter_->ShowBanner();
    Log::Info("[OV.AdManager.ShowBanner] END");
}

// Does not look at Enable, so a banner shown earlier can still be taken down after ads are
// switched off.
void AdManager::HideBanner() {
    Log::Info("[OV.AdManager.HideBanner] BEGIN");
    AdManager* manager = WithAdapter();
    if (manager == nullptr || !manager->isVisibleBanner_) {
        Log::Info("[OV.AdManager.HideBanner] STOP | false == IsVisibleBanner");
        return;
    }
    manager->isVisibleBanner_ = false;
    manager->adapter_->HideBanner();
    Log::Info("[OV.AdManager.HideBanner] END");
}

bool AdManager::IsVisibleBanner() {
    return singleton && singleton->isVisibleBanner_;
}

void AdManager::CancelInterstitial() {
    if (AdManager* manager = WithAdapter()) {
        manager->adapter_->CancelInterstitial();
    }
}

void AdManager::HideInterstitial() {
    if (AdManager* manager = WithAdapter()) {
        manager->adapter_->HideInterstitial();
    }
}

bool AdManager::IsMRECReady() {
    AdManager* manager = WithAdapter();
    return manager != nullptr && manager->adapter_->IsMRECReady();
}

void AdManager::ShowMREC() {
    if (AdManager* manager = WithAdapter()) {
        manager->adapter_->ShowMREC();
    }
}

void AdManager::HideMREC() {
    if (AdManager* manager = WithAdapter()) {
        manager->adapter_->HideMREC();
    }
}

int AdManager::CurrentAdCounter() {
    return singleton ? singleton->rules_.windowCounter : 0;
}

// Without a manager the value comes from default-made rules, which keeps the starting value
// defined in one place.
double AdManager::PrevTime() {
    return singleton ? singleton->rules_.windowStart : InterstitialRules().windowStart;
}

// Does nothing before Init. The old adapter is destroyed and the new one's Init is not called
// here; open requests stay in their lists.
void AdManager::SetAdapter(std::unique_ptr<Adapter::IAdapter> adapter) {
    if (singleton) {
        singleton->adapter_ = std::move(adapter);
    }
}

// Tests its own adapter_ rather than the singleton's, since a duplicate awaiting destruction has
// none.
void AdManager::OnApplicationPause(bool pauseStatus) {
    if (adapter_) {
        adapter_->OnApplicationPause(pauseStatus);
    }
}

void AdManager::Update() {
    // The answered requests are moved out before any callback runs, so a callback may ask for
    // another ad and grow rewarded_ without disturbing this loop.
    for (Request<Code>& request : TakeAnswered(rewarded_)) {
        // Read before the call below, which moves the request away.
        const std::string codeName = platform::Enum<Code>::Name(request.result);
        Deliver(std::move(request), true, codeName);
    }
    for (Request<bool>& request : TakeAnswered(interstitials_)) {
        const std::string shown = BoolText(request.result);
        Deliver(std::move(request), false, shown);
    }
}

// Only records the answer; the caller's code runs later, from Update. An id that is no longer in
// the list is ignored.
template <typename R>
void AdManager::Store(std::vector<Request<R>>& requests, int id, R result) {
    for (Request<R>& request : requests) {
        if (request.id == id) {
            request.result = result;
            request.done = true;
        }
    }
}

// Splits the list in place, keeping the order on both sides: with ids 1, 2, 3 and only 2 open, the
// list becomes 2 | 1, 3; then 1 and 3 are returned and 2 stays.
template <typename R>
std::vector<AdManager::Request<R>> AdManager::TakeAnswered(std::vector<Request<R>>& requests) {
    const auto answered = std::stable_partition(requests.begin(), requests.end(),
                                                [](const Request<R>& request) { return !request.done; });
    std::vector<Request<R>> taken(std::make_move_iterator(answered), std::make_move_iterator(requests.end()));
    // What is erased here are the moved-from shells of the entries just taken.
    requests.erase(answered, requests.end());
    return taken;
}

// Hands one result to its caller, at once or after the update popup. `logs` is true for rewarded
// requests only, as the log prefix names them.
template <typename R>
void AdManager::Deliver(Request<R> request, bool logs, const std::string& codeName) {
    const auto log = [logs](const std::string& text) {
        if (logs) {
            Log::Info(kRewardedDelivery + text);
        }
    };
    log("BEGIN | code: " + codeName);
    // Owns the request, so the popup can keep it after Update's list of taken requests is gone.
    auto answer = [request = std::move(request)] {
        if (request.callback) {
            request.callback(request.result);
        }
    };
    // The STOP texts refer to the nag alone: Off, PartCount and UpToDate all break out to the
    // answer() at the end, so the result is still delivered.
    switch (UpdateNag::Check()) {
        case UpdateNag::Verdict::Off:
            log("STOP | code: " + codeName + ",  reason 1");
            break;
        case UpdateNag::Verdict::PartCount:
            log("STOP | code: " + codeName + ",  reason 2");
            break;
        case UpdateNag::Verdict::UpToDate:
            log("PROC | code: " + codeName + ",  proc 2");
            break;
        case UpdateNag::Verdict::Nag:
            // The result waits for the player's answer and then reaches its own request's caller.
            log("CALL | ShowNotiPopup, code: " + codeName);
            AppUpdateNotifyManager::ShowPopup([log, codeName, answer = std::move(answer)](EResult result) {
                log("CALLBACK | ShowNotiPopup, code: " + codeName);
                // Only Update opens the store address; whatever the player chose, the ad's result
                // follows.
                if (result == EResult::Update) {
                    platform::Application::OpenURL(
                        StringExtension::RemoteConfigToString(RemoteConfig::USPATH_A));
                }
                log("PROC | code: " + codeName + ",  proc 1");
                answer();
            });
            // Returns past the final answer(), which was moved into the popup's callback and must
            // run just once.
            return;
    }
    answer();
}

}  // namespace Orrivane::Ads
