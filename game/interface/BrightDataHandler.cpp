#include "game/interface/BrightDataHandler.h"

#include "framework/ads/BrightDataHelper.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/interface/UIIndicator.h"
#include "platform/core/storage/PlayerPrefs.h"

using Orrivane::BrightData::BrightDataHelper;

namespace {

// The toast of a refused opt-in.
constexpr int kOptInRefusedText = 33;

}  // namespace

BrightDataHandler::Helper BrightDataHandler::helper = {
    &BrightDataHelper::TryOptIn, &BrightDataHelper::TryOptOut, &BrightDataHelper::NotifyConsentShown};

void BrightDataHandler::Init() {
    BrightDataHelper::TryInit([](bool) {
        IsInit = true;
        IsSupportedDevice = true;
    });
}

bool BrightDataHandler::IsAgreed() {
    return platform::PlayerPrefs::GetInt(KeyStore::BRIGHT_DATA_REWARD_FLAG, 0) == 1;
}

void BrightDataHandler::set_IsAgreed(bool value) {
    if (!value || IsAgreed()) {
        return;
    }
    platform::PlayerPrefs::SetInt(KeyStore::BRIGHT_DATA_REWARD_FLAG, 1);
    platform::PlayerPrefs::Save();
}

void BrightDataHandler::OptIn(std::function<void()> successAction) {
    helper.tryOptIn([successAction = std::move(successAction)](bool success) {
        if (success) {
            if (successAction) {
                successAction();
            }
            return;
        }
        if (auto* hud = TALMERIX::Component::UI::UIIndicator::Existing()) {
            hud->OpenUIMessage(LanguageManager::GetLanguageData(kOptInRefusedText));
        }
    });
}

void BrightDataHandler::OptOut(std::function<void()> successAction) {
    helper.tryOptOut([successAction = std::move(successAction)](bool success) {
        if (success && successAction) {
            successAction();
        }
    });
}
