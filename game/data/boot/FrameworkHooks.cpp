#include "game/data/boot/FrameworkHooks.h"

#include "framework/ads/AdsHelper.h"
#include "framework/app/App.h"
#include "framework/app/Loader.h"
#include "game/characters/avatar/Player.h"
#include "game/data/boot/HookManager.h"
#include "game/data/loading/SceneChanger.h"

void FrameworkHooks::Install() {
    // The app object wakes in the loading scene and runs the game's start-up hook there.
    Orrivane::Core::App::startUpHook = HookManager::Init;
    // The loading screen reaches the first stage load through the start-up flags.
    Orrivane::Core::Loader::stageLoad = {
        .changeScene = &SceneChanger::ChangeScene,
        .isReadyChangeScene = [] { return SceneChanger::IsReadyChangeScene; },
        .setReadyMove = [] { SceneChanger::IsReadyMove = true; },
    };
    // An interstitial froze the avatar; the ads facade frees it once the ad is over.
    Orrivane::LaunchOps::Ads::AdsHelper::Interstitial::releaseAvatar = [] {
        TALMERIX::Component::Players::Player::PlayerMove(true);
    };
}
