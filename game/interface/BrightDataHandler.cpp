/*
 * Decides when the web-indexing offer may appear and passes the player's choice to the SDK helper.
 * Init's answer raises the flags, BasicCondition then combines them with the device's status and
 * the stored agreement, and the stage conditions check building progress. OptIn and OptOut go
 * through the replaceable helper, while Init and the status query call the framework directly.
 */
#include "game/interface/BrightDataHandler.h"

#include "framework/ads/BrightDataHelper.h"
#include "game/data/boot/DataManager.h"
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
    // A false value or a repeated agreement returns before any preference is written.
    if (!value || IsAgreed()) {
        return;
    }
    platform::PlayerPrefs::SetInt(KeyStore::BRIGHT_DATA_REWARD_FLAG, 1);
    platform::PlayerPrefs::Save();
}

// The support flag is tested first, so the device status is not queried until Init has been
// answered.
bool BrightDataHandler::BasicCondition() {
    return IsSupportedDevice &&
           BrightDataHelper::DeviceStatusEnum() != BrightDataHelper::EDeviceStatus::Agreed && !IsAgreed();
}

// A facility without a record counts as not built. Level -1 is ruled out separately because type
// None would lower the threshold to 0 - 1 = -1 and let an unbuilt facility pass. For _Lv2 the
// level must be at least 3 - 1 = 2.
bool BrightDataHandler::SubCondition(FacilityKeys key, TALMERIX::Azurel::TriggerType type) {
    const auto& facilities = TALMERIX::DB::DataManager::stageData().buildingDatas;
    const auto found = facilities.find(key);
    return found != facilities.end() && found->second.Level != -1 &&
           found->second.Level >= static_cast<int>(type) - 1;
}

bool BrightDataHandler::ActivateUIOpenCondition() {
    const bool firstStage = TALMERIX::DB::DataManager::user.SelectedStage == Enums::Stage::Stage1;
    return SubCondition(firstStage ? FacilityKeys::Rail01 : FacilityKeys::TicketOffice,
                        TALMERIX::Azurel::TriggerType::_Unlock);
}

bool BrightDataHandler::ActivateRVObjectCondition() {
    return ActivateUIOpenCondition();
}

// The action moves into the callback, so it outlives this call if the answer comes later. The
// agreement preference is not written here; that is left to the action, which may be empty.
void BrightDataHandler::OptIn(std::function<void()> successAction) {
    helper.tryOptIn([successAction = std::move(successAction)](bool success) {
        if (success) {
            if (successAction) {
                successAction();
            }
            return;
        }
        // Without a HUD the refusal passes silently, as Existing does not create one.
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
