/*
 * Shows a visitor's feelings as a bubble icon. The public emotion methods take a token from the
 * shared source and start a timed task, which sets currentEmotion, shows an icon through SetIcon
 * and waits. Facilities and other tasks may change currentEmotion during a wait, so several tasks
 * compare it afterwards and give way if it's no longer theirs. Cancel, also run on disable, ends
 * the tasks together, and the next Token call makes a new source.
 */
#include "game/characters/visitors/VisitorUI.h"

#include <string_view>

#include "game/characters/visitors/VisitorUnit.h"
#include "game/data/components/MainCamera.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/interface/ProductionManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/facilities/FacilityManager.h"
#include "game/park/facilities/ServeTrigger.h"
#include "game/park/shops/SnackShopTable.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/render/cameras/Camera.h"
#include "platform/runtime/maths/Random.h"
#include "platform/tween/Tweens.h"

namespace {
using platform::CancellationToken;
using platform::Task;
using platform::Tasks;

// Seconds of the bubble's pop-in.
constexpr float kPopSeconds = 0.5f;
// A waiting visitor turns bored after this many seconds, then angry after `kAngrySteps` more.
constexpr float kBoredSeconds = 3.0f;
// Each step lasts one second, so anger comes at 3 + 12 = 15 s of waiting at the earliest.
constexpr int kAngrySteps = 12;
constexpr float kHappySeconds = 2.0f;
constexpr float kExcitedSeconds = 3.0f;
constexpr float kScaredSeconds = 2.0f;
// A seated visitor turns hungry after this long without food, then checks every half second ten times.
constexpr float kHungrySeconds = 3.0f;
// Ten checks of half a second cover 5 s, which ends about 8 s after the visitor sat down.
constexpr int kHungryChecks = 10;
constexpr float kHungryCheckSeconds = 0.5f;

std::string_view SpriteKey(IconType type) {
    switch (type) {
        case IconType::CasherIcon:
            return "Excuse-speech bubble-Casher";
        case IconType::VisitorHappyIcon:
            return "Happy_Emoji";
        case IconType::VisitorExcitedIcon:
            return platform::Random::Shared().Range(0, 2) == 0 ? "Excited_Emoji" : "Excited_Emoji2";
        case IconType::VisitorAngryIcon:
            return "Angry_Emoji";
        case IconType::VisitorBoredIcon:
            return "Bored_Emoji";
        case IconType::VisitorHungryIcon:
            return "Hungry_Emoji";
        case IconType::VisitorCameraIcon:
            return "Camera_Emoji";
        case IconType::VisitorNoSeatIcon:
            return "No_Seat";
        case IconType::VisitorScaredIcon:
            return "Scared_Emoji";
        case IconType::VisitorWaitingMascotIcon:
            return "Mascot_Worker_Emoji";
    }
    // A value outside the enum gives an empty key, which SetIcon takes as "keep the present
    // picture".
    return {};
}
}  // namespace

void VisitorUI::Awake() {
    if (canvas) {
        canvas->set_worldCamera(platform::Camera::main());
        canvas->transform().set_localScale(platform::Vector3::zero());
    }
    IconOnOff(false);
}

void VisitorUI::OnDisable() {
    Cancel();
}

// Showing always starts again from scale zero, so a new icon pops in even when the bubble was
// already open.
void VisitorUI::IconOnOff(bool isOn) {
    if (!canvas || !gameObject().activeInHierarchy()) {
        return;
    }
    platform::Transform& bubble = canvas->transform();
    canvas->gameObject().SetActive(isOn);
    // A pop-in still running would go on scaling the bubble after the reset below, so it's ended
    // first.
    platform::Tweens::Kill(bubble);
    bubble.set_localScale(platform::Vector3::zero());
    if (!isOn) {
        return;
    }
    platform::Tweens::DOScale(bubble, 1.0f, kPopSeconds)
        .SetEase(platform::Ease::OutCubic)
        .SetLink(&gameObject(), platform::LinkBehaviour::KillOnDisable);
    // The earlier routine is stopped before a new one starts; otherwise every icon change would
    // add another routine turning the same bubble.
    StopCoroutine(camCo);
    camCo = StartCoroutine(FaceCamera());
}

// If the key, the image or the sprite pool is missing, the old picture stays and the bubble is
// still shown.
void VisitorUI::SetIcon(IconType type) {
    if (const std::string_view key = SpriteKey(type); !key.empty() && iconImg) {
        if (const auto* sprites = TALMERIX::ResourcesPoolingManager::Existing()) {
            iconImg->set_sprite(sprites->GetSprite(key));
        }
    }
    IconOnOff(true);
}

// Ends by itself once the picture is inactive, so hiding needs no explicit stop. IconOnOff must
// therefore activate the canvas before starting it.
platform::Routine VisitorUI::FaceCamera() {
    while (iconImg && iconImg->gameObject().activeInHierarchy()) {
        const auto* director = TALMERIX::ProductionManager::Existing();
        if (director && director->mainCamera) {
            // The bubble takes the camera's forward direction, not the direction to the camera, so
            // bubbles lie parallel to the screen wherever their visitors stand.
            canvas->transform().set_rotation(look_(director->mainCamera->transform().forward()));
        }
        co_await platform::NextFrame{};
    }
}

// Callers fetch the token before starting their task, which ties the task to the source current at
// that moment. A later Cancel ends it, while tasks started after that get a new source.
CancellationToken VisitorUI::Token() {
    if (!CancelToken) {
        CancelToken.emplace();
    }
    return CancelToken->Token();
}

// Leaves currentEmotion and the icon as they are. Waiting starts only from Null, so whoever
// cancels a wait and wants another must reset the emotion.
void VisitorUI::Cancel() {
    if (CancelToken) {
        CancelToken->Cancel();
        CancelToken.reset();
    }
}

void VisitorUI::AngryEmotion(Building& building) {
    const CancellationToken token = Token();
    StartTask([this, at = platform::Ref<Building>(&building), token] { return Waiting(at, token); },
              platform::TaskLifetime::UntilDisabled)
        .Forget();
}

void VisitorUI::HappyEmotion() {
    const CancellationToken token = Token();
    StartTask([this, token] { return Happy(token); }, platform::TaskLifetime::UntilDisabled).Forget();
}

void VisitorUI::ExcitedEmotion() {
    const CancellationToken token = Token();
    StartTask([this, token] { return Excited(token); }, platform::TaskLifetime::UntilDisabled).Forget();
}

void VisitorUI::SurpriseEmotion() {
    const CancellationToken token = Token();
    StartTask([this, token] { return Scared(token); }, platform::TaskLifetime::UntilDisabled).Forget();
}

void VisitorUI::HungryEmotion(TALMERIX::SnackShopTable& table, int index) {
    const CancellationToken token = Token();
    StartTask([this, at = platform::Ref<TALMERIX::SnackShopTable>(&table), index,
               token] { return Hungry(at, index, token); },
              platform::TaskLifetime::UntilDisabled)
        .Forget();
}

// Uses no task and no token, so neither a timer nor Cancel takes this icon down; it stays until
// another call hides or replaces it.
void VisitorUI::WaitingMascotEmotion() {
    SetIcon(IconType::VisitorWaitingMascotIcon);
}

Task<void> VisitorUI::Waiting(platform::Ref<Building> building, CancellationToken token) {
    // Starting only from Null makes repeated calls harmless: a visitor already waiting keeps its
    // first countdown.
    if (currentEmotion != Emotion::Null || !building) {
        co_return;
    }
    currentEmotion = Emotion::Wait;
    // At the ticket office the no-seat icon stays for as long as UseAllFacility() holds. The 3 s
    // toward boredom start only after that.
    if (building->_facilityKey == FacilityKeys::TicketOffice &&
        FacilityManager::Instance().UseAllFacility()) {
        SetIcon(IconType::VisitorNoSeatIcon);
        co_await Tasks::WaitUntil([] { return !FacilityManager::Instance().UseAllFacility(); }, token);
        IconOnOff(false);
    }
    co_await Tasks::Delay(kBoredSeconds, platform::DelayType::DeltaTime, token);
    // Neglect is tested once, at the end of the delay. A visitor that is being attended to at that
    // moment ends the task without an icon, and one whose emotion was changed meanwhile is left
    // alone.
    if (!building || !IsNeglected(*building) || currentEmotion != Emotion::Wait) {
        co_return;
    }
    currentEmotion = Emotion::LongTimeWait;
    SetIcon(WaitIcon(*building, IconType::VisitorBoredIcon));
    // Waiting in one-second steps lets the task notice a changed emotion within about a second,
    // instead of only after the full 12.
    for (int step = 0; step < kAngrySteps; ++step) {
        co_await Tasks::Delay(1.0f, platform::DelayType::DeltaTime, token);
        if (currentEmotion != Emotion::LongTimeWait) {
            co_return;
        }
    }
    // Neglect is judged anew, so a visitor attended to during the 12 s stays bored and doesn't
    // turn angry.
    if (building && IsNeglected(*building)) {
        currentEmotion = Emotion::Angry;
        SetIcon(WaitIcon(*building, IconType::VisitorAngryIcon));
    }
}

// Replaces whatever the visitor felt, without a check. Only the icon goes after 2 s;
// currentEmotion stays Happy, so no new wait begins until something sets it to Null.
Task<void> VisitorUI::Happy(CancellationToken token) {
    currentEmotion = Emotion::Happy;
    SetIcon(IconType::VisitorHappyIcon);
    co_await Tasks::Delay(kHappySeconds, platform::DelayType::DeltaTime, token);
    IconOnOff(false);
}

Task<void> VisitorUI::Excited(CancellationToken token) {
    if (currentEmotion != Emotion::Feeling) {
        co_return;
    }
    currentEmotion = Emotion::Excited;
    SetIcon(IconType::VisitorExcitedIcon);
    co_await Tasks::Delay(kExcitedSeconds, platform::DelayType::DeltaTime, token);
    // Another emotion by now means the bubble belongs to someone else, so it stays open. If a
    // facility set Null and a new wait made it Wait during the 3 s, for example, neither icon nor
    // emotion is touched.
    if (currentEmotion == Emotion::Null || currentEmotion == Emotion::Excited) {
        IconOnOff(false);
        currentEmotion = Emotion::Null;
    }
}

Task<void> VisitorUI::Scared(CancellationToken token) {
    // Kept so the earlier feeling can be put back after the fright; the icon it had is not shown
    // again.
    const Emotion before = currentEmotion;
    currentEmotion = Emotion::Scared;
    SetIcon(IconType::VisitorScaredIcon);
    co_await Tasks::Delay(kScaredSeconds, platform::DelayType::DeltaTime, token);
    currentEmotion = before;
    IconOnOff(false);
}

Task<void> VisitorUI::Hungry(platform::Ref<TALMERIX::SnackShopTable> table, int index,
                             CancellationToken token) {
    // A table that no longer exists counts as fed, so the task can't wait forever for food that
    // won't come.
    const auto fed = [table, index] { return !table || table->IsHaveFood(index); };
    co_await Tasks::Delay(kHungrySeconds, platform::DelayType::DeltaTime, token);
    // Food that arrives within the first 3 s ends the task before any hungry icon appears.
    if (fed()) {
        co_return;
    }
    currentEmotion = Emotion::Wait;
    currentEmotion = Emotion::Hungry;
    SetIcon(IconType::VisitorHungryIcon);
    for (int check = 0; check < kHungryChecks; ++check) {
        co_await Tasks::Delay(kHungryCheckSeconds, platform::DelayType::DeltaTime, token);
        if (fed()) {
            co_return;
        }
    }
    // From here there is no time limit: only food, the loss of the table or cancellation ends the
    // wait.
    co_await Tasks::WaitUntil(fed, token);
}

// Tests the causes in turn, and the first that holds decides. A missing record or pad only skips
// the staff test, so the later ones still count.
bool VisitorUI::IsNeglected(const Building& building) {
    if (building._facilityKey == FacilityKeys::TicketOffice && FacilityManager::Instance().UseAllFacility()) {
        return true;
    }
    const auto* record = building._buildingData();
    const ServeTrigger* pad = building.serveTrigger.Get();
    // Matters only without hired staff: an untriggered pad then means neglect, and so does a
    // triggered one with its limit flag set. With staff hired, the pad's state is ignored.
    if (record && !record->HireStaff && pad && (!pad->isTrigger || pad->limit)) {
        return true;
    }
    if (building.isNeedClear()) {
        return true;
    }
    // Applies to goods shops only; both references are tested before IsServeBlocked is called.
    return VisitorUnit::IsGoodsShop(building._facilityKey) && building._attraction &&
           building._attractionComponent && building._attraction->IsServeBlocked();
}

// At the photo zone, bored and angry show the same camera picture, so only currentEmotion tells
// them apart there.
IconType VisitorUI::WaitIcon(const Building& building, IconType elsewhere) {
    return building._facilityKey == FacilityKeys::PhotoZone ? IconType::VisitorCameraIcon : elsewhere;
}

// Only the two object references are stored; the emotion, the token source and the camera routine
// exist at run time only.
void VisitorUI::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("iconImg", iconImg);
    visitor.Field("canvas", canvas);
}
