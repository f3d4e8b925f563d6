/*
 * Shows and sells one upgrade, with the level, values and price taken from an offer worked out on
 * the spot from the table, the saved level and the candy balance. UpdateUI draws that offer as
 * progress or as complete. OnClick works it out again, pays, saves and has the popup refresh its
 * rows. The row keeps no copy of level or balance, so UpdateUI has to be called after either
 * changes. Initialize comes first, as it supplies the popup that a purchase reports to.
 */
#include "game/interface/upgrade/PlayerUpgradeUIContents.h"

#include <array>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/upgrade/PlayerUpgradeUI.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/text/Number.h"
#include "platform/ui/layout/LayoutRebuilder.h"

using TALMERIX::UI::PlayerUpgrade::PlayerUpgradeOffer;

namespace {

// A pair of language ids. kTexts is indexed by the numeric value of the upgrade, so its order must
// match Enums::Upgrade: value 2 gives title 56 and description 59.
struct RowTexts {
    int title;
    int description;
};
// Title and description text ids, by upgrade value.
constexpr std::array<RowTexts, 4> kTexts = {{{1, 54}, {55, 58}, {56, 59}, {57, 60}}};

TALMERIX::DB::User& User() {
    return TALMERIX::DB::DataManager::user;
}

// The other two overloads unwrap a Ref and end here, where null or an object without a
// RectTransform is passed over.
void Rebuild(platform::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    if (auto* rect = object->GetComponent<platform::RectTransform>()) {
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

// Being no template, this overload wins for a Ref to a GameObject, so the template below handles
// only components, which it asks for their gameObject().
void Rebuild(const platform::Ref<platform::GameObject>& part) {
    Rebuild(part.Get());
}

template <typename T>
void Rebuild(const platform::Ref<T>& part) {
    if (part) {
        Rebuild(&part->gameObject());
    }
}

void RebuildParent(const platform::Ref<platform::TextMeshProUGUI>& label) {
    if (label && label->transform().parent() != nullptr) {
        Rebuild(&label->transform().parent()->gameObject());
    }
}

void SetText(const platform::Ref<platform::TextMeshProUGUI>& label, const std::string& text) {
    if (label) {
        label->set_text(text);
    }
}

void SetSprite(const platform::Ref<platform::Image>& image, std::shared_ptr<const platform::Sprite> sprite) {
    if (image) {
        image->set_sprite(std::move(sprite));
    }
}

void SetShown(const platform::Ref<platform::GameObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

}  // namespace

void PlayerUpgradeUIContents::Initialize(TALMERIX::UI::PlayerUpgrade::PlayerUpgradeUI& parent) {
    parentUI = &parent;
    // The placeholder gives way to the table's last index, so 11 rows settle the level at 10, and
    // later calls just clamp that figure. The table has to be filled by then: an empty one settles
    // the level at 0, and the placeholder is gone.
    maxLevel = PlayerUpgradeOffer::TopLevel(TALMERIX::GameInfo::PlayerUpgradeInfo[upgradeType], maxLevel,
                                            TEMPORARILY_MAX_LEVEL);
    UpdateUI();
    // A popup initialised while hidden skips the delayed rebuild.
    if (parent.gameObject().activeInHierarchy() && gameObject().activeInHierarchy()) {
        StartCoroutine(RebuildLayout());
    }
}

PlayerUpgradeOffer PlayerUpgradeUIContents::Offer() const {
    const auto& levels = User().UpgradeLevelInfo;
    // Looked up with find, so asking for an offer adds no entry; an upgrade never bought counts as
    // level 0.
    const auto saved = levels.find(upgradeType);
    return PlayerUpgradeOffer::Of(TALMERIX::GameInfo::PlayerUpgradeInfo[upgradeType], maxLevel,
                                  saved != levels.end() ? saved->second : 0, User().Candy());
}

void PlayerUpgradeUIContents::UpdateUI() {
    ShowTexts();
    const PlayerUpgradeOffer offer = Offer();
    if (offer.atTop) {
        ShowComplete(offer);
    } else {
        ShowProgress(offer);
    }
}

void PlayerUpgradeUIContents::ShowTexts() {
    // An upgrade value outside the table makes at() throw instead of reading past the end.
    const RowTexts& texts = kTexts.at(static_cast<std::size_t>(upgradeType));
    SetText(title, LanguageManager::GetLanguageData(texts.title));
    SetText(description, LanguageManager::GetLanguageData(texts.description));
    RebuildParent(title);
    RebuildParent(description);
}

void PlayerUpgradeUIContents::ShowProgress(const PlayerUpgradeOffer& offer) {
    SetShown(progress, true);
    SetShown(complete, false);
    UpdateStat(currentStatText.Get(), offer.currentValue, false);
    UpdateStat(nextStatText.Get(), offer.nextValue, true);
    // A price out of reach stays visible, but the button turns grey and takes no presses.
    SetButton(offer.affordable);
    const auto& pool = TALMERIX::ResourcesPoolingManager::Instance();
    SetSprite(buttonIconImg, pool.GetSprite(offer.affordable ? "Candy" : "Candy_Gray"));
    SetText(candyText, platform::Number::ToString(offer.price));
}

// At the top the offer's next value and price are 0 and mean nothing, so only the current value is
// shown and "MAX" replaces the price.
void PlayerUpgradeUIContents::ShowComplete(const PlayerUpgradeOffer& offer) {
    SetShown(progress, false);
    SetShown(complete, true);
    UpdateStat(completeStatText.Get(), offer.currentValue, false);
    SetText(candyText, "MAX");
    SetButton(false);
    Rebuild(complete);
    Rebuild(button);
    Rebuild(candyText);
}

// One flag drives both the sprite and the press state, so the two agree. Without a hub the sprite
// stays as it was, but the press state is still set.
void PlayerUpgradeUIContents::SetButton(bool orange) {
    if (const auto* hub = TALMERIX::Component::UI::UIIndicator::Existing()) {
        SetSprite(buttonImg, orange ? hub->OrangeBtnSpr : hub->grayBTNSpr);
    }
    if (button) {
        button->set_interactable(orange);
    }
}

bool PlayerUpgradeUIContents::IsUpgradeOn() const {
    // Needs no test for the top level, since an offer at the top is never affordable.
    return Offer().affordable;
}

void PlayerUpgradeUIContents::OnClick() {
    auto& sound = TALMERIX::Sound::SoundManager::Instance();
    // Worked out anew and not taken from what is drawn, so a button drawn earlier cannot sell a
    // level the balance no longer covers.
    const PlayerUpgradeOffer offer = Offer();
    if (!offer.affordable) {
        sound.PlaySFXOneShot(TALMERIX::Sound::SFX::SE_Btn_Cancel).Forget();
        return;
    }
    sound.PlaySFXOneShot(TALMERIX::Sound::SFX::SE_CashRegister).Forget();
    TALMERIX::DB::User& user = User();
    // Candy and level both change before the save, so it covers the payment and the purchase
    // together. At level 2 with 50 candy and a price of 30, 20 candy and level 3 are stored.
    user.set_Candy(user.Candy() - static_cast<float>(offer.price));
    user.UpgradeLevelInfo[upgradeType] = offer.level + 1;
    TALMERIX::DB::DataManager::SaveUser_Data(false);
    // Runs after the new level is stored, because PlayerSpeedSetting is given no level to work
    // from.
    Upgrade();
    if (parentUI) {
        parentUI->UpdateCandyText(user.Candy());
        // Refreshes the whole popup, as the spent candy can put other rows out of reach.
        parentUI->UpdateContent();
    }
    Rebuild(button);
    Rebuild(candyText);
}

void PlayerUpgradeUIContents::Upgrade() {
    // Other upgrades need no push here; their stored level is all this purchase changes.
    if (upgradeType != Enums::Upgrade::MoveSpeed) {
        return;
    }
    if (auto* avatar = TALMERIX::Component::Players::Player::Existing()) {
        avatar->PlayerSpeedSetting();
    }
}

void PlayerUpgradeUIContents::UpdateStat(platform::TextMeshProUGUI* label, float value, bool /*isNext*/) {
    if (label == nullptr) {
        return;
    }
    // The value is not scaled, so the table must hold percentages: 20 is shown as 20%, and 0.2
    // would not be.
    label->set_text(platform::Number::ToString(value) + "%");
    Rebuild(&label->gameObject());
}

platform::Routine PlayerUpgradeUIContents::RebuildLayout() {
    // Gives the popup a frame to settle before its parts are measured. Rebuild passes over missing
    // parts, so one list serves rows below the top and at it.
    co_await platform::NextFrame{};
    Rebuild(InfoGroup);
    Rebuild(title);
    Rebuild(description);
    Rebuild(progress);
    Rebuild(complete);
    Rebuild(currentStatText);
    Rebuild(nextStatText);
    Rebuild(completeStatText);
    Rebuild(button);
    Rebuild(candyText);
}

// Leaves out parentUI, which Initialize supplies. maxLevel is included, so a row can carry its own
// cap in place of the placeholder.
void PlayerUpgradeUIContents::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("InfoGroup", InfoGroup);
    visitor.Field("progress", progress);
    visitor.Field("complete", complete);
    visitor.Field("title", title);
    visitor.Field("description", description);
    visitor.Field("currentStatText", currentStatText);
    visitor.Field("nextStatText", nextStatText);
    visitor.Field("completeStatText", completeStatText);
    visitor.Field("candyText", candyText);
    visitor.Field("button", button);
    visitor.Field("buttonImg", buttonImg);
    visitor.Field("buttonIconImg", buttonIconImg);
    visitor.Field("upgradeType", upgradeType);
    visitor.Field("maxLevel", maxLevel);
}
