/*
 * Sells the plaza boost for a rewarded video or for pass tickets. RayCastOnOff starts a coroutine
 * that watches the pointer and passes each press to PressAt, which marks the press as taken in
 * isClicked and invokes the button's click event. The payment paths grant only while isClicked is
 * set and clear it before granting, so one press yields at most one boost. A refused press or an
 * unrewarded video goes through CheckAgain, which starts a fresh check.
 */
#include "game/interface/rewards/plaza/MainPlaceRVHandler.h"

#include "framework/ads/AdManager.h"
#include "framework/ads/AdsHelper.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/language/TextRebuilder.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/camera/CameraManager.h"
#include "game/interface/currency/MoneyUI.h"
#include "game/interface/rewards/plaza/MainPlaceTriggerController.h"
#include "platform/core/input/Input.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"

using TALMERIX::Component::UI::UIIndicator;

void MainPlaceRVHandler::Start() {
    const auto price =
        TALMERIX::GameInfo::PassTicketCostInfo.find(TALMERIX::DB::PassTicketCostType::Mainplace);
    // A missing price row makes the price 0, and the label then shows that 0.
    passticketCost = price != TALMERIX::GameInfo::PassTicketCostInfo.end() ? price->second.cost : 0;
    if (passTicketText) {
        passTicketText->set_text(TALMERIX::ExtensionMethods::Convert(passticketCost));
    }
    if (canvas) {
        canvas->transform().set_localRotation(platform::Quaternion::Euler(45.0f, 45.0f, 0.0f));
    }
    if (auto* rect = gameObject().GetComponent<platform::RectTransform>()) {
        TextRebuilder::LayoutRootRebuild(*rect);
    }
}

void MainPlaceRVHandler::RayCastOnOff(bool isOn) {
    // The old check is stopped before anything else, so at most one runs however often this is
    // called.
    StopCoroutine(ie);
    // While a pressed video plays the avatar may enter again (its body is switched off and on); the press
    // stays taken, so the video's answer still counts.
    if (!isOn || videoPlaying_) {
        return;
    }
    if (auto* hub = UIIndicator::Existing()) {
        hub->PassTicketLook(passticketCost, passTicketBTNImg.Get(), passTicketIconImg.Get());
    }
    ie = StartCoroutine(ButtonCheck());
}

platform::Routine MainPlaceRVHandler::ButtonCheck() {
    // A mark left from an earlier press would end the loop at once and leave the buttons dead.
    isClicked = false;
    // The check begins with the next frame, so a press that started or restarted it is not taken twice.
    while (!isClicked) {
        co_await platform::NextFrame{};
        if (platform::Input::GetMouseButtonDown(0)) {
            const platform::Vector3 at = platform::Input::mousePosition();
            PressAt({at.x, at.y});
        }
    }
}

bool MainPlaceRVHandler::PressAt(platform::Vector2 screen) {
    const platform::EventSystem* events = platform::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    const int uiLayer = platform::LayerMask::NameToLayer(kUILayer);
    for (const platform::RaycastResult& hit : events->RaycastAll(screen)) {
        // Hits on other layers are skipped, but the first one on the UI layer settles the press: a
        // panel lying over a button blocks it.
        if (!hit.isValid() || hit.gameObject->layer() != uiLayer) {
            continue;
        }
        const std::string& name = hit.gameObject->name();
        auto* pressed = hit.gameObject->GetComponent<platform::Button>();
        if ((name != "ADBTN" && name != "PassTicketBTN") || pressed == nullptr) {
            return false;
        }
        // Must come before Invoke, because the pass-ticket handler gives up when no press is
        // marked. It also ends the loop in ButtonCheck.
        isClicked = true;
        pressed->onClick().Invoke();
        return true;
    }
    return false;
}

void MainPlaceRVHandler::OnClickBuffButton() {
    // Without a ready video the player gets a message, and the check is started again because the
    // press has already ended it.
    if (!Orrivane::Ads::AdManager::IsRewardedAdReady()) {
        if (auto* hub = UIIndicator::Existing()) {
            hub->OpenUIMessage(LanguageManager::GetLanguageData(kNoVideoText));
        }
        CheckAgain();
        return;
    }
    const platform::Ref<MainPlaceRVHandler> self(this);
    // Set before the video is shown. Otherwise the avatar re-entering would start a new check,
    // whose first step clears isClicked, and the finished video would grant nothing.
    videoPlaying_ = true;
    Orrivane::LaunchOps::Ads::AdsHelper::RewardedVideo::Show(
        Orrivane::LaunchOps::Ads::ERewardedPlacement::Mainplace_Buff, [self](bool rewarded) {
            if (self) {
                self->OnVideoEnded(rewarded);
            }
        });
}

void MainPlaceRVHandler::OnVideoEnded(bool rewarded) {
    videoPlaying_ = false;
    StopCoroutine(ie);
    // An answer with no press outstanding is dropped, so a repeated answer cannot grant a second
    // boost.
    if (!isClicked) {
        return;
    }
    isClicked = false;
    if (!rewarded) {
        CheckAgain();
        return;
    }
    if (auto* camera = TALMERIX::CameraManager::Existing()) {
        camera->ZoomReset();
    }
    Grant();
}

void MainPlaceRVHandler::OnClickPassticketButton() {
    const auto* wallet = TALMERIX::Component::UI::MoneyUI::Existing();
    // The balance is tested before anything is taken; a missing wallet counts as too few tickets.
    if (wallet == nullptr || !wallet->CheckToBuyPassTickets(passticketCost)) {
        CheckAgain();
        return;
    }
    StopCoroutine(ie);
    if (!isClicked) {
        return;
    }
    isClicked = false;
    TALMERIX::Sound::SoundManager::Instance()
        .PlaySFXOneShot(TALMERIX::Sound::SFX::SE_GoodsCashRegister)
        .Forget();
    auto& user = TALMERIX::DB::DataManager::user;
    user.set_PassTicket(user.PassTicket() - static_cast<float>(passticketCost));
    Grant();
}

// Shared by both payments. The canvas is closed through the controller, which owns the scale
// tween.
void MainPlaceRVHandler::Grant() {
    if (auto* hub = UIIndicator::Existing()) {
        hub->CreateBuff(RVItemName, MainPlaceRvList::Dollars);
    }
    if (controller) {
        controller->CanvasTurnOn(false);
    }
}

// A canvas already disabled means the offer is gone, so no check is left polling for it. Going
// through RayCastOnOff also refreshes the look of the pass-ticket button.
void MainPlaceRVHandler::CheckAgain() {
    if (canvas && canvas->enabled()) {
        RayCastOnOff(true);
    }
}

// The price is left out, as Start reads it from the table.
void MainPlaceRVHandler::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("controller", controller);
    visitor.Field("canvas", canvas);
    visitor.Field("passTicketText", passTicketText);
    visitor.Field("passTicketBTNImg", passTicketBTNImg);
    visitor.Field("passTicketIconImg", passTicketIconImg);
}
