/*
 * Draws one stage's button on the map as locked, open or newly opened, and passes its click to the
 * map. Init is the entry point: it takes the pictures from the map on the first call, marks the
 * selected stage, then chooses a look from the lock test and the player record in
 * DataManager::user. The newly opened look is the open look plus a firework and a bounce, run as a
 * task whose wait the map's cancel token can cut short.
 */
#include "game/interface/map/StageSelectButton.h"

#include <string>

#include "game/data/boot/DataManager.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/map/UIMap.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace TALMERIX::Component::UI {

using DB::DataManager;
using Sound::SFX;
using Sound::SoundManager;

namespace {

constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// How long the firework of a newly opened park burns.
constexpr float kFireworkSeconds = 1.0f;
// Seconds for one of the bounce's four steps, so the whole bounce takes 0.4 seconds.
constexpr float kBounceStep = 0.1f;

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void StageSelectButton::Init(UIMap& map, bool newStageOpenEvent) {
    if (regionImage) {
        // A bounce cut off midway would leave the picture at the wrong scale, so each drawing
        // starts from 1.
        regionImage->transform().set_localScale(platform::Vector3::one());
    }
    // The pictures are copied once; later calls keep the first map and its lists.
    if (!uiMap) {
        uiMap = &map;
        lockSpr = map.stageMapSprDicstageMapSprDic[MapState::DeActivation];
        openSpr = map.stageMapSprDicstageMapSprDic[MapState::Activation];
    }
    Show(currentStageImg, targetStage == DataManager::user.SelectedStage);
    // The lock test comes first, so a park that is still locked is not celebrated even when it is
    // the next in line.
    if (IsLocked()) {
        DrawLocked();
    } else if (Celebrates(newStageOpenEvent)) {
        NewStageOpenEventAnim(Picture(openSpr)).Forget();
    } else {
        DrawOpen(Picture(openSpr));
    }
}

bool StageSelectButton::IsLocked() {
    // The first stage has no predecessor, so it has to return before the subtraction below.
    if (targetStage == Enums::Stage::Stage1) {
        return false;
    }
    const auto previous = static_cast<Enums::Stage>(static_cast<int>(targetStage) - 1);
    const auto settings = GameInfo::StageSettingInfo.find(previous);
    if (settings == GameInfo::StageSettingInfo.end()) {
        return true;
    }
    _targetStarLevel = settings->second.MaxLevel;
    const auto stars = DataManager::user.stageStarData.find(previous);
    // If the previous stage's top level is 3, a StarLevel of 2 keeps this park locked and 3 opens
    // it. Having no star record counts as locked.
    return stars == DataManager::user.stageStarData.end() || stars->second.StarLevel < _targetStarLevel;
}

bool StageSelectButton::Celebrates(bool newStageOpenEvent) const {
    // The park that has just opened is the first one beyond the furthest park reached; the legacy
    // record-wide star level says nothing about it.
    return newStageOpenEvent &&
           static_cast<int>(targetStage) == static_cast<int>(DataManager::user.progressStage) + 1;
}

std::shared_ptr<const platform::Sprite> StageSelectButton::Picture(
    const std::vector<std::shared_ptr<const platform::Sprite>>& list) const {
    // The stage's number is the index into the list. A list that is too short gives a null picture
    // instead of a read past its end, and a negative number turns into a huge unsigned one that
    // fails the same test.
    const auto index = static_cast<std::size_t>(targetStage);
    return index < list.size() ? list[index] : nullptr;
}

// DrawLocked and DrawOpen set the same widgets to opposite states, because a button can be redrawn
// from one look to the other. A widget added to one needs its counterpart in the other.
void StageSelectButton::DrawLocked() {
    if (regionImage) {
        regionImage->set_sprite(Picture(lockSpr));
    }
    if (regionBubbleIcon) {
        regionBubbleIcon->set_color(kGrey);
    }
    Show(lockObj, true);
    if (stageMoveButton) {
        stageMoveButton->set_interactable(false);
    }
    if (starlocklevel) {
        starlocklevel->gameObject().SetActive(true);
        // The label is the enum's value plus one, so a value of 2 is shown as 3.
        starlocklevel->SetText(std::to_string(static_cast<int>(targetStage) + 1));
    }
}

void StageSelectButton::DrawOpen(std::shared_ptr<const platform::Sprite> sprite) {
    if (regionBubbleIcon) {
        regionBubbleIcon->set_color(kWhite);
    }
    Show(lockObj, false);
    if (regionImage) {
        regionImage->set_sprite(std::move(sprite));
    }
    if (stageMoveButton) {
        stageMoveButton->set_interactable(true);
    }
    if (starlocklevel) {
        starlocklevel->gameObject().SetActive(false);
    }
}

platform::Task<void> StageSelectButton::NewStageOpenEventAnim(
    std::shared_ptr<const platform::Sprite> changesprite) {
    // The open look is drawn before the checks below, so the button can be used even when there is
    // no map to run the celebration.
    DrawOpen(std::move(changesprite));
    const platform::Ref<UIMap> map = uiMap;
    if (!map || !map->MapCancelToken) {
        co_return;
    }
    map->FireWork(true, &transform());
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_StarArrived_v1).Forget();
    // Bounce starts its tweens and returns, so the bounce and the firework play together during
    // the wait.
    Bounce();
    co_await platform::Tasks::Delay(kFireworkSeconds, platform::DelayType::DeltaTime,
                                    map->MapCancelToken->Token());
    // The map is tested again because it may have gone during the wait.
    if (map) {
        map->FireWork(false, nullptr);
    }
}

void StageSelectButton::Bounce() {
    if (!regionImage) {
        return;
    }
    platform::Transform& region = regionImage->transform();
    // The scale goes to 1.2, back to 1, to 1.1 and back to 1, ending where Init puts it. The link
    // ties the sequence to the region's object, so the tweens do not outlive the transform they
    // change.
    platform::Tweens::Sequence()
        .Append(platform::Tweens::DOScale(region, 1.2f, kBounceStep))
        .Append(platform::Tweens::DOScale(region, 1.0f, kBounceStep))
        .Append(platform::Tweens::DOScale(region, 1.1f, kBounceStep))
        .Append(platform::Tweens::DOScale(region, 1.0f, kBounceStep))
        .SetLink(&region.gameObject());
}

void StageSelectButton::PushStageBTN() {
    SoundManager::Instance().PlaySFXOneShot(SFX::SE_Btn_Basic).Forget();
    if (uiMap) {
        uiMap->MoveStage(targetStage, false);
    }
}

// The map and the two picture lists are left out because Init fills them at run time.
void StageSelectButton::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("targetStage", targetStage);
    visitor.Field("_targetStarLevel", _targetStarLevel);
    visitor.Field("stageMoveButton", stageMoveButton);
    visitor.Field("regionImage", regionImage);
    visitor.Field("regionBubbleIcon", regionBubbleIcon);
    visitor.Field("recttransform", recttransform);
    visitor.Field("lockObj", lockObj);
    visitor.Field("starlocklevel", starlocklevel);
    visitor.Field("currentStageImg", currentStageImg);
}

}  // namespace TALMERIX::Component::UI
