/*
 * Runs the skin shop popup from opening to closing. Initialize stops the player, prepares the
 * preview picture, places the cards and hands each its skin number, then sets up the swiper;
 * PushCancelBTN releases the player and the sound and gives the popup back to the pool. In
 * between, SetScrollPosition asks the swiper to move to a card, and SelectCenter records the
 * centred card and has it show its model. Cards are built once and kept for later openings. Free
 * skins are unlocked in the player record apart from this, when the popup wakes or a stage flag is
 * raised.
 */
#include "game/interface/skins/shop/UIShop.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/popups/SnsPopUp.h"
#include "game/interface/skins/shop/SkinPrice.h"
#include "game/interface/skins/shop/UIShopContents.h"
#include "game/interface/skins/shop/UIShopContentsAutoSizer.h"
#include "game/interface/skins/shop/UIShopSwiper.h"
#include "game/interface/skins/shop/UIShopTouchCam.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/physics/LayerMask.h"

namespace TALMERIX::UI {

namespace {

using DB::DataManager;
using Players = ::TALMERIX::Component::Players::Player;

}  // namespace

void UIShop::Awake() {
    SetStageFreeSkins();
}

// The popup is reused, so Awake alone would miss skins that become free later. Clearing the flag
// keeps the grant, and the save it ends with, from running at each opening.
void UIShop::OnEnable() {
    if (DataManager::stageFirstTime) {
        SetStageFreeSkins();
        DataManager::stageFirstTime = false;
    }
}

void UIShop::SetStageFreeSkins() {
    auto& owned = DataManager::user.userHasSkinList;
    for (const auto& [key, skin] : GameInfo::skinPackageDatas) {
        // The skin key doubles as the index into the player's list, so a key outside the list is
        // logged and skipped rather than used.
        if (key < 0 || key >= static_cast<int>(owned.size())) {
            platform::Log::Error("[UIShop] the player record has no entry for skin " + std::to_string(key));
            continue;
        }
        // This only ever unlocks: a skin that fails the test keeps the state it had, so bought
        // skins are not locked again.
        if (SkinPrice::StageReached(skin.requireStage) && SkinPrice::IsFree(skin)) {
            owned[static_cast<std::size_t>(key)].isLocked = false;
        }
    }
    DataManager::SaveUser_Data(false);
}

void UIShop::BindPreview() {
    if (!previewCamera) {
        return;
    }
    // The mask has one bit per layer, so a single shifted bit shows one layer alone; layer 8, for
    // instance, gives 256.
    previewCamera->set_cullingMask(1 << platform::LayerMask::NameToLayer(kPreviewLayer));
    // A texture already on the camera is kept, so reopening the shop does not allocate another
    // one.
    if (!previewCamera->targetTexture()) {
        previewCamera->set_targetTexture(
            std::make_shared<platform::RenderTexture>(kPreviewSize, kPreviewSize, 16));
    }
    if (previewImage) {
        previewImage->set_renderTexture(previewCamera->targetTexture());
    }
}

void UIShop::PlaceCards() {
    if (!contentsTrf) {
        return;
    }
    // An empty list marks the first opening. Later openings skip the pool and reuse the same
    // cards, which keeps the pointers in both containers pointing at the cards on screen.
    if (contentsList.empty()) {
        for (const auto& [key, skin] : GameInfo::skinPackageDatas) {
            platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool(kCardKey);
            UIShopContents* card = object != nullptr ? object->GetComponent<UIShopContents>() : nullptr;
            if (card == nullptr) {
                platform::Log::Error("[UIShop] the pool gave no skin card");
                return;
            }
            object->SetActive(true);
            object->transform().SetParent(contentsTrf.Get());
            // The card's sizer gets the rectangle of the scroll view, which is known only here,
            // once the card is out of the pool.
            if (auto* sizer = object->GetComponent<UIShopContentsAutoSizer>(); sizer && scrollRect) {
                sizer->parentRect = scrollRect->gameObject().GetComponent<platform::RectTransform>();
            }
            contentsList.emplace_back(card);
            // SelectCenter looks cards up by this row key, whereas Initialize goes through
            // `contentsList` by position.
            uiShopContentsDic[key] = card;
        }
        return;
    }
    for (const platform::Ref<UIShopContents>& card : contentsList) {
        if (card) {
            card->gameObject().SetActive(true);
            card->transform().SetParent(contentsTrf.Get());
        }
    }
}

// Runs at each opening, so it resets the popup's transform and offsets, which may have changed
// while it was pooled or re-parented. Cards must be placed before they are initialised, and the
// swiper comes last, when the cards are in place.
void UIShop::Initialize() {
    Players::PlayerMove(false);
    if (!rect) {
        rect = dynamic_cast<platform::RectTransform*>(&transform());
    }
    transform().set_localRotation(platform::Quaternion::identity());
    transform().set_localScale(platform::Vector3::one());
    transform().set_localPosition(platform::Vector3::zero());
    if (rect) {
        rect->set_offsetMin(platform::Vector2::zero());
        rect->set_offsetMax(platform::Vector2::zero());
    }
    BindPreview();
    PlaceCards();
    const auto& skins = GameInfo::skinPackageDatas;
    for (std::size_t i = 0; i < contentsList.size(); ++i) {
        // The card's position in the list is used as the row key, so the card at index 3 takes the
        // row with key 3. A position without a row leaves its card uninitialised.
        const auto row = skins.find(static_cast<int>(i));
        if (row == skins.end() || !contentsList[i]) {
            continue;
        }
        const std::string& text = row->second.num;
        int number = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be a number: "12" passes, while "12a" stops before the end and an
        // empty text fails to parse. Such a row is logged and the other cards still get set up.
        if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) {
            platform::Log::Error("[UIShop] skin row " + std::to_string(i) + " has no number: \"" + text +
                                 "\"");
            continue;
        }
        contentsList[i]->Initialize(number, *this);
    }
    if (swiper) {
        swiper->InitializePosArray();
        swiper->InitPadding();
    }
    // A failing mute is only logged, so a sound problem does not keep the shop from opening.
    try {
        Sound::SoundManager::Instance().UIMuteOn();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("[UIShop] the effects mute failed: ") + error.what());
    }
}

// `center` is set before the card is looked up, so the arrows and the cards' centre test follow
// the carousel even when no card has that number.
void UIShop::SelectCenter(int selected) {
    if (swiper && swiper->pos.empty()) {
        swiper->InitializePosArray();
    }
    center = selected;
    const auto card = uiShopContentsDic.find(selected);
    if (card != uiShopContentsDic.end() && card->second) {
        card->second->RefreshSkinInShop();
    }
}

void UIShop::SetScrollPosition(int contentNum) {
    if (swiper) {
        swiper->WhichBtnClicked(contentNum);
    }
}

// The target is fixed at the press, but the limit is taken from the child count one frame later.
// With five cards, a target of 5 becomes 4 and -1 becomes 0, so the arrows stop at both ends;
// without cards the target is 0.
void UIShop::CentreLater(int index) {
    StartTask([this, index]() -> platform::Task<void> {
        co_await platform::Tasks::NextFrame();
        const int last = contentsTrf ? contentsTrf->childCount() - 1 : 0;
        SetScrollPosition(std::clamp(index, 0, std::max(last, 0)));
    }).Forget();
}

void UIShop::PrevBTNPush() {
    CentreLater(center - 1);
}

void UIShop::NextBTNPush() {
    CentreLater(center + 1);
}

void UIShop::SetHumanModelAnim(platform::Animator& animator, float time) {
    animator.Play("Idle", 0, time);
}

void UIShop::ModelSelected(platform::Animator& animator, float time) {
    SetHumanModelAnim(animator, time);
}

// Undoes what Initialize switched on: player movement comes back and the effects mute ends. The
// mute has to go first, because the cancel sound is an effect itself. The popup returns itself to
// the pool last, after its other work is done.
void UIShop::PushCancelBTN() {
    Players::PlayerMove(true);
    if (auto* hub = ::TALMERIX::Component::UI::UIIndicator::Existing()) {
        hub->MapBtn_OnOff(true);
    }
    SnsPopUp::isSnsPopupwait = true;
    if (auto* director = ProductionManager::Existing()) {
        director->tutorialPlay = true;
    }
    Sound::SoundManager::Instance().UIMuteOff();
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_Btn_Cancel).Forget();
    ObjectPool::Instance().ReturnObjectToPool(&gameObject());
}

// Covers the references set up in advance. The card containers, `center`, `prevSelected` and
// `rect` are left out because they are filled while the shop runs.
void UIShop::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("activeSkillListTrf", activeSkillListTrf);
    visitor.Field("activeSkillTitleTrf", activeSkillTitleTrf);
    visitor.Field("passiveSkillListTrf", passiveSkillListTrf);
    visitor.Field("passiveSkillTitleTrf", passiveSkillTitleTrf);
    visitor.Field("swiper", swiper);
    visitor.Field("touchCam", touchCam);
    visitor.Field("scrollRect", scrollRect);
    visitor.Field("skinNameTitleText", skinNameTitleText);
    visitor.Field("contentsTrf", contentsTrf);
    visitor.Field("skinTrf", skinTrf);
    visitor.Field("previewCamera", previewCamera);
    visitor.Field("previewImage", previewImage);
}

}  // namespace TALMERIX::UI
