/*
 * Runs a stage load as a chain of coroutines: check the name, fill the pools, open the scene, then
 * give the player control. LoadSceneAsync keeps the scene names and the stage in static fields
 * that the later steps read, so the steps depend on its order and two loads must not overlap.
 * IsFirstLoad splits the path by the scene the load came from. A first load trades flags with
 * SceneChanger, while a stage change clears the shared cancel flag and ends with the Loading
 * action.
 */
#include "game/data/loading/ResourceLoadingSceneManager.h"

#include "framework/ads/AppOpenAdManager.h"
#include "framework/app/User.h"
#include "game/characters/avatar/Player.h"
#include "game/data/correction/DataCorrectionManager.h"
#include "game/data/funnel/FunnelEvent.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/loading/SceneChanger.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/interface/BrightDataHandler.h"
#include "game/interface/IAPManager.h"
#include "game/interface/Loading.h"
#include "game/interface/UIIndicator.h"
#include "game/park/TriggerManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"
#include "platform/core/loop/Time.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/records/Enum.h"
#include "platform/services/Services.h"
#include "platform/services/analytics/GameAnalytics.h"

namespace TALMERIX::Managers {

using Component::Players::Player;
using Component::UI::UIIndicator;

namespace {

constexpr const char* kLoaderScene = "Loader";

std::string Cyan(const std::string& text) {
    return "<color=cyan>" + text + "</color>";
}

}  // namespace

platform::Task<void> ResourceLoadingSceneManager::LoadSceneAsync(std::string sceneName) {
    // Noted before the stage opens, because afterwards the active scene is the stage itself and
    // IsFirstLoad could no longer recognise a first load.
    _prevScene = platform::SceneManager::GetActiveScene().name();
    const std::optional<Enums::Stage> stage = PlayedStage(sceneName);
    if (!stage) {
        platform::Log::Error("[SceneManager] failed load scene");
        co_return;
    }
    _sceneName = sceneName;
    _stage = *stage;
    // Read while the pools fill, so that the stage's own frame only builds it.
    platform::SceneManager::PrepareScene(_sceneName);
    if (IsFirstLoad()) {
        co_await PrepareFirstLoad();
    }
    co_await LoadPools();
    co_await LoadStageScene();
    co_await LetPlayerIn();
}

std::optional<Enums::Stage> ResourceLoadingSceneManager::PlayedStage(const std::string& sceneName) {
    const std::optional<Enums::Stage> stage = platform::Enum<Enums::Stage>::Parse(sceneName);
    // A name can belong to the enum and still not be playable: End and the values after it are
    // refused, and so is a stage whose scene cannot be loaded.
    if (!stage || *stage >= Enums::Stage::End || !platform::SceneManager::CanLoadScene(sceneName)) {
        return std::nullopt;
    }
    return stage;
}

bool ResourceLoadingSceneManager::IsFirstLoad() {
    return _prevScene == kLoaderScene;
}

platform::Task<void> ResourceLoadingSceneManager::PrepareFirstLoad() {
    // The correction step starts only once the data is reported ready. Unlike the service wait
    // below, this one has no time limit.
    co_await platform::Tasks::WaitUntil([] { return SceneChanger::isDataReady; });
    DataCorrectionManager::Instance().Init();
    BrightDataHandler::Init();
    co_await WaitForService([] { return BrightDataHandler::IsInit; }, "the web-indexing SDK");
}

platform::Task<void> ResourceLoadingSceneManager::LoadPools() {
    const std::string stageName = platform::Enum<Enums::Stage>::Name(_stage);
    co_await ResourcesPoolingManager::Instance().SpriteLoad(_stage);
    platform::Log::Info(Cyan("Init " + stageName + " SpriteLoad Completed!"));
    co_await ObjectPool::Instance().LoadPool();
    platform::Log::Info(Cyan("Init Object Pooling Completed!"));
    // A first load signals that the scene may change. At a stage change the cancel flag is cleared
    // only here, after the pools are filled, so loops left from the old stage see it set until
    // then.
    if (IsFirstLoad()) {
        SceneChanger::IsReadyChangeScene = true;
    } else {
        ExtensionMethods::isCancel = false;
    }
}

platform::Task<void> ResourceLoadingSceneManager::LoadStageScene() {
    const std::shared_ptr<platform::AsyncOperation> load = platform::SceneManager::LoadSceneAsync(_sceneName);
    // The lambda may hold `load` by reference because the variable lives in this coroutine, which
    // stays suspended until the wait is over.
    co_await platform::Tasks::WaitUntil([&load] { return load->isDone(); });
    platform::Log::Info(Cyan(platform::Enum<Enums::Stage>::Name(_stage) + " Scene Open!"));
    // Movement is locked as soon as the scene is open and stays locked until LetPlayerIn releases
    // it.
    Player::Instance().PlayerMove(false);
    Azurel::TriggerManager::Instance().SceneAwake();
    IAPManager::IAP_Init();
}

// Second half of the opening: it lifts the movement lock and calls SceneStart, which must follow
// the SceneAwake call in LoadStageScene.
platform::Task<void> ResourceLoadingSceneManager::LetPlayerIn() {
    if (IsFirstLoad()) {
        co_await FinishFirstLoad();
    } else {
        co_await Loading::ActionStart();
    }
    co_await platform::Tasks::NextFrame();
    Player::Instance().PlayerMove(true);
    Azurel::TriggerManager::Instance().SceneStart();
    UIIndicator::Instance().UIMoneyInit();
}

platform::Task<void> ResourceLoadingSceneManager::FinishFirstLoad() {
    co_await platform::Tasks::WaitUntil([] { return SceneChanger::IsReadyMove; });
    UIIndicator::Instance().SetInput(true);
    platform::Services::Get<platform::GameAnalytics>().ConfigureBuild(platform::Application::version());
    FunnelEvent::CustomEventSend(CustomEvents::appstart);
    // With the setting still off, this load only turns it on and saves it, without waiting for an
    // ad. Later first loads take the other branch and, outside the editor, wait until no ad is
    // showing.
    if (!Orrivane::Core::User::IsOnOpenAppAds()) {
        Orrivane::Core::User::set_IsOnOpenAppAds(true);
        Orrivane::Core::User::Save();
    } else if (!platform::Application::isEditor()) {
        co_await WaitForService([] { return !Orrivane::Ads::AppOpenAdManager::Instance().IsShowingAd(); },
                                "the app-open ad");
    }
}

// Both parameters are references kept across the waits. Callers pass temporaries, which live only
// to the end of the full expression, so the task must be awaited in the very expression that
// creates it.
platform::Task<void> ResourceLoadingSceneManager::WaitForService(const std::function<bool()>& ready,
                                                                 const std::string& service) {
    float waited = 0.0f;
    // The condition is tested before the time limit, so a service that is already ready costs no
    // frame, and one that becomes ready just at the limit still counts.
    while (!ready()) {
        if (waited >= ServiceWaitSeconds) {
            platform::Log::Error("[SceneManager] " + service + " did not answer within " +
                                 std::to_string(static_cast<int>(ServiceWaitSeconds)) +
                                 " s; the stage load goes on without it");
            co_return;
        }
        co_await platform::Tasks::NextFrame();
        // Unscaled time keeps the limit running even while the game's time scale is 0.
        waited += platform::Time::unscaledDeltaTime();
    }
}

}  // namespace TALMERIX::Managers
