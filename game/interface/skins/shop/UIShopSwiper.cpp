/*
 * Keeps a scroll position and a list of stops, one per card, and works out from them which card is
 * centred. While the pointer is down the position follows the scrollbar; after release the
 * position eases to the nearest stop and drives the scrollbar instead. When the centred card
 * changes, the shop is told, the cards are rescaled and the bonus list is rebuilt from pooled
 * lines. The stops are computed on waking, and again by a jump only if they are empty, so a change
 * in the number of cards needs InitializePosArray before the rest can work.
 */
#include "game/interface/skins/shop/UIShopSwiper.h"

#include <algorithm>
#include <cmath>

#include "game/data/language/LanguageManager.h"
#include "game/data/language/TextRebuilder.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/skins/UserSkinStat.h"
#include "game/interface/skins/shop/CarouselStops.h"
#include "game/interface/skins/shop/UIShop.h"
#include "game/interface/skins/shop/UISkinShopShowingText.h"
#include "platform/core/input/Input.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/layout/RectTransform.h"

namespace TALMERIX::UI {

namespace {

// Language texts of the category names and of the two list titles.
constexpr int kCategoryTexts = 6;
constexpr int kActiveTitle = 11;
constexpr int kPassiveTitle = 12;

std::string Coloured(const char* colour, int text) {
    return std::string("<color=") + colour + ">" + LanguageManager::GetLanguageData(text) + "</color>";
}

// Gives 0 for a missing transform or one that is not a rectangle, because the cast then yields
// null.
float HalfWidth(const platform::Transform* transform) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(transform);
    return rect != nullptr ? rect->rect().width / 2.0f : 0.0f;
}

void ReturnLines(platform::Transform* list) {
    if (list == nullptr) {
        return;
    }
    // Takes the last child until none is left, so it relies on the pool moving a returned line off
    // the list; a line that stayed a child would keep the loop running.
    while (list->childCount() > 0) {
        platform::GameObject& line = list->GetChild(list->childCount() - 1)->gameObject();
        ObjectPool::Instance().ReturnObjectToPool(&line);
    }
}

// An empty list is hidden together with its title. The layout is rebuilt only after the list is
// active.
void ShowList(platform::Transform* list, platform::Transform* title) {
    const bool filled = list != nullptr && list->childCount() > 0;
    for (platform::Transform* part : {list, title}) {
        if (part != nullptr) {
            part->gameObject().SetActive(filled);
        }
    }
    if (filled) {
        if (auto* rect = dynamic_cast<platform::RectTransform*>(list)) {
            TextRebuilder::LayoutRootRebuild(*rect);
        }
    }
}

}  // namespace

int UIShopSwiper::CardCount() const {
    return transform().childCount();
}

void UIShopSwiper::SetScrollbar(float value) {
    if (scrollbar) {
        scrollbar->set_value(value);
    }
}

void UIShopSwiper::Awake() {
    InitializePosArray();
}

void UIShopSwiper::OnEnable() {
    // Rebuilt on each enable, so the names follow the language current at that moment. The five
    // categories use texts 6 to 10, just below the two titles.
    SkillCategoryDic = {
        {SkillCategory::Player, Coloured("#f4e569", kCategoryTexts)},
        {SkillCategory::AllStaff, Coloured("#94e38e", kCategoryTexts + 1)},
        {SkillCategory::Cleaner, Coloured("#88e0e1", kCategoryTexts + 2)},
        {SkillCategory::Mechanic, Coloured("#88e0e1", kCategoryTexts + 3)},
        {SkillCategory::Carrier, Coloured("#88e0e1", kCategoryTexts + 4)},
    };
}

void UIShopSwiper::InitializePosArray() {
    const int cards = CardCount();
    distance = CarouselStops::Distance(cards);
    pos = CarouselStops::Stops(cards);
}

void UIShopSwiper::InitPadding() {
    StartTask([this]() -> platform::Task<void> {
        co_await platform::Tasks::NextFrame();
        Resize();
        ResetTransforms();
    }).Forget();
}

void UIShopSwiper::Resize() {
    if (!horizontal || CardCount() == 0) {
        return;
    }
    platform::RectOffset padding = horizontal->padding();
    // A parent 1000 wide and a first card 300 wide give 500 - 150 = 350 on both sides, which puts
    // the outer cards' middles at the parent's middle. The first card stands for all widths.
    const int side = static_cast<int>(HalfWidth(transform().parent())) -
                     static_cast<int>(HalfWidth(transform().GetChild(0)));
    padding.left = side;
    padding.right = side;
    horizontal->set_padding(padding);
}

void UIShopSwiper::ResetTransforms() {
    // The stops may be out of step with the children, so only indexes valid in both are touched.
    const int cards = std::min(CardCount(), static_cast<int>(pos.size()));
    for (int i = 0; i < cards; ++i) {
        // With stops 0.25 apart, a position of 0.6 centres the stop at 0.5, as 0.1 is below 0.125.
        // Exactly halfway, neither neighbour counts as centred.
        const bool centred = std::fabs(pos[static_cast<std::size_t>(i)] - scroll_pos) < distance / 2.0f;
        transform().GetChild(i)->set_localScale(platform::Vector3::one() *
                                                (centred ? kCentredScale : kSideScale));
    }
}

float UIShopSwiper::FindNearestPos() const {
    const int nearest = CarouselStops::Nearest(pos, scroll_pos);
    // Without stops there is no nearest one, and 0 is returned.
    return nearest >= 0 ? pos[static_cast<std::size_t>(nearest)] : 0.0f;
}

void UIShopSwiper::Update() {
    const float frame = platform::Time::deltaTime();
    // The glide moves only the scrollbar and returns early, so pointer input, snapping and
    // selection wait until more than one second has added up.
    if (runIt) {
        if (scrollbar && btnNumber >= 0 && btnNumber < static_cast<int>(pos.size())) {
            const float target = pos[static_cast<std::size_t>(btnNumber)];
            const float value = scrollbar->value();
            scrollbar->set_value(value + (target - value) * std::clamp(frame, 0.0f, 1.0f));
        }
        time += frame;
        if (time > 1.0f) {
            time = 0.0f;
            runIt = false;
        }
        return;
    }
    if (platform::Input::GetMouseButton(0)) {
        if (scrollbar) {
            scroll_pos = scrollbar->value();
        }
    } else {
        // Covers a tenth of the remaining gap per frame: from 0.40 towards 0.50 it goes to 0.41,
        // then 0.419.
        scroll_pos += (FindNearestPos() - scroll_pos) * kSnap;
        SetScrollbar(scroll_pos);
    }
    SelectDeselected();
}

void UIShopSwiper::SelectDeselected() {
    const int centred = CarouselStops::Centred(pos, distance, scroll_pos);
    // Update calls this on each frame outside a glide, so an unchanged centre must stop here;
    // otherwise the tweens and the list would restart every frame.
    if (centred < 0 || centred == lastSelectedIndex) {
        return;
    }
    if (shop) {
        shop->SelectCenter(centred);
    }
    lastSelectedIndex = centred;
    const int cards = CardCount();
    for (int i = 0; i < cards; ++i) {
        platform::Transform& card = *transform().GetChild(i);
        // The link ends the tween when its card is disabled.
        platform::Tweens::DOScale(card, i == centred ? kCentredScale : kSideScale, 0.1f)
            .SetLink(&card.gameObject(), platform::LinkBehaviour::KillOnDisable);
    }
    RefreshAbilityText(lastSelectedIndex);
}

void UIShopSwiper::WhichBtnClicked(int num) {
    StartTask([this, num]() -> platform::Task<void> {
        co_await platform::Tasks::NextFrame();
        JumpTo(num);
    }).Forget();
}

void UIShopSwiper::JumpTo(int num) {
    if (pos.empty()) {
        InitializePosArray();
    }
    if (num < 0 || num >= static_cast<int>(pos.size())) {
        return;
    }
    // The position must be set before SelectDeselected, which finds the centred card from it.
    scroll_pos = pos[static_cast<std::size_t>(num)];
    SetScrollbar(scroll_pos);
    SelectDeselected();
    lastSelectedIndex = num;
    btnNumber = num;
    // SelectDeselected returns early if the card was already centred, so this call makes sure the
    // list is rebuilt in that case too.
    RefreshAbilityText(num);
}

void UIShopSwiper::RefreshAbilityText(int num) {
    if (!shop) {
        return;
    }
    UIShop& owner = *shop;
    // Old lines go back first, so repeated calls do not pile up entries. The number serves as both
    // card index and skin key; one without a row leaves both lists empty.
    ReturnLines(owner.activeSkillListTrf.Get());
    ReturnLines(owner.passiveSkillListTrf.Get());
    const auto row = GameInfo::skinPackageDatas.find(num);
    if (row == GameInfo::skinPackageDatas.end()) {
        return;
    }
    if (owner.skinNameTitleText) {
        owner.skinNameTitleText->set_text(
            row->second.skinName[static_cast<std::size_t>(LanguageManager::Lang)]);
        TextRebuilder::TextRebuild(*owner.skinNameTitleText);
    }
    if (skilltext) {
        skilltext->set_text(LanguageManager::GetLanguageData(kActiveTitle));
    }
    if (skillPassiveText) {
        skillPassiveText->set_text(LanguageManager::GetLanguageData(kPassiveTitle));
    }
    // Keep this ahead of the loop, which reads the lines for the skin set here.
    UserSkinStat::SetData(num);
    for (const SkinBonusLines::Line& line : SkinBonusLines::Lines()) {
        // Any type other than ActiveSkill lands in the passive list.
        platform::Transform* list = line.type == SkillType::ActiveSkill ? owner.activeSkillListTrf.Get()
                                                                        : owner.passiveSkillListTrf.Get();
        platform::GameObject* entry = ObjectPool::Instance().GetObjectFromPool(kLineKey);
        if (list == nullptr || entry == nullptr) {
            continue;
        }
        entry->transform().SetParent(list);
        // Set after the parent, so whatever scale the move left is overwritten.
        entry->transform().set_localScale(platform::Vector3::one());
        if (auto* text = entry->GetComponent<UISkinShopShowingText>()) {
            text->SetText(SkillCategoryDic[line.category], LanguageManager::GetLanguageData(line.titleText),
                          line.value);
        }
        entry->SetActive(true);
    }
    // Comes after the loop because visibility depends on the number of lines added.
    ShowList(owner.activeSkillListTrf.Get(), owner.activeSkillTitleTrf.Get());
    ShowList(owner.passiveSkillListTrf.Get(), owner.passiveSkillTitleTrf.Get());
}

void UIShopSwiper::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("skilltext", skilltext);
    visitor.Field("skillPassiveText", skillPassiveText);
    visitor.Field("shop", shop);
    visitor.Field("scrollbar", scrollbar);
    visitor.Field("runIt", runIt);
    visitor.Field("btnNumber", btnNumber);
    visitor.Field("horizontal", horizontal);
}

}  // namespace TALMERIX::UI
