/*
 * Runs the stage-change curtain through the shared load reference. SetLoading fetches it from the
 * pool and must come before ActionStart, which fills the bar and ends in FinishCurtain. Animation
 * events on LoadingScreen then raise isAnimStart and return the curtain.
 */
#include "game/interface/Loading.h"

#include <algorithm>

#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"

using TALMERIX::Sound::SFX;
using TALMERIX::Sound::SoundManager;

void Loading::SetLoading() {
    platform::GameObject* curtain = ObjectPool::Instance().GetLoadingObject();
    load = curtain ? curtain->GetComponent<LoadingScreen>() : nullptr;
    if (!load) {
        platform::Log::Error("[Loading] the object pool holds no loading curtain");
        return;
    }
    curtain->SetActive(true);
    load->Set(LoadingState::Birth);
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Map_Intro_v1).Forget();
}

platform::Task<void> Loading::ActionStart() {
    // The reference is tested again after each frame; a missing curtain or bar goes straight to
    // FinishCurtain.
    while (load && load->progressBar && load->progressBar->fillAmount() < 1.0f) {
        platform::Image& bar = *load->progressBar;
        // A 0.1 s frame adds 0.2, and the cap stops a long frame at 1.
        bar.set_fillAmount(std::min(1.0f, bar.fillAmount() + platform::Time::deltaTime() * 2.0f));
        co_await platform::Tasks::NextFrame();
    }
    FinishCurtain();
}

// Input comes back even when no curtain is found.
void Loading::FinishCurtain() {
    if (load) {
        load->Set(LoadingState::Death);
    } else {
        platform::Log::Error("[Loading] no curtain is up to send away");
    }
    isAnimStart = false;
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Map_Outro_v1).Forget();
    TALMERIX::Component::UI::UIIndicator::Instance().SetInput(true);
}
