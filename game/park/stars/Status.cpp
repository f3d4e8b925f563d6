/*
 * Drives the star gauge: points are credited to the user, stars fly to the icon, and two bars fill
 * up to the new share of the level's threshold. The user's `OnValueChanged` callback, set in
 * `Start`, begins a run in which the back bar grows first and the front bar follows once the
 * flight's first star has landed. `flying_` and `stararrived` link the flights to the runs, while
 * `running_` and `rerun_` keep runs from overlapping. A run that finds the threshold reached also
 * raises the level, opens the level-up popup and drains the bars to what is left.
 */
#include "game/park/stars/Status.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/characters/avatar/Player.h"
#include "game/data/boot/DataManager.h"
#include "game/data/components/MainCamera.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/sound/SoundManager.h"
#include "game/data/tables/GameInfo.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/UIIndicator.h"
#include "game/interface/map/UI_MapBTN.h"
#include "game/interface/popups/SnsPopUp.h"
#include "game/park/stars/LevelUp.h"
#include "game/park/stars/StageStars.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/tween/Tweens.h"

namespace TALMERIX {

namespace {
// Fill per second of both bars.
constexpr float kFillSpeed = 0.5f;
// How far the stars of a flight spread around their launch point before they fly to the icon.
constexpr float kSpread = 100.0f;
// Despite its name this is a duration: the seconds a star takes to grow to full size.
// `kSpreadMove` is likewise the seconds of the outward move, whereas `kHomeScale` really is a
// scale.
constexpr float kSpreadScale = 0.5f;
constexpr float kSpreadMove = 0.7f;
constexpr float kHomeSeconds = 0.8f;
constexpr float kHomeScale = 0.5f;

DB::User& User() {
    return DB::DataManager::user;
}
// The casts prevent integer division: 30 of 120 points gives 0.25 and not 0. Surplus points give
// more than 1, for example 150 of 120 is 1.25, which `SetFill` and `Grow` clamp.
float Fill() {
    return static_cast<float>(User().StagePoint()) / static_cast<float>(User().StageMaxPoint());
}
void SetFill(const platform::Ref<platform::Image>& bar, float amount) {
    if (bar) {
        bar->set_fillAmount(std::clamp(amount, 0.0f, 1.0f));
    }
}
}  // namespace

void Status::StarPointProduction(platform::Transform& FaciltyTransform, int getexp) {
    if (getexp <= 0) {
        return;
    }
    // The points are credited before the gauge is looked up, so they count even where no gauge
    // exists to show them.
    User().GetStarPoint(getexp);
    if (Status* gauge = Existing()) {
        gauge->Fly(FaciltyTransform, getexp);
    }
}

void Status::Start() {
    if (ProductionManager* director = ProductionManager::Existing(); director && director->mainCamera) {
        _camera = director->mainCamera->gameObject().GetComponent<platform::Camera>();
    }
    maxlevel = StageStars::MaxLevel();
    // At the last level the gauge is drawn full once and the callback below is not registered.
    if (User().StageLevel() >= maxlevel) {
        FinalState();
        return;
    }
    ShowTexts();
    SetFill(_frontbar, Fill());
    SetFill(_behindbar, Fill());
    // The callback is stored in the static user data and can outlive this gauge, hence the tested
    // reference.
    platform::Ref<Status> self(this);
    User().OnValueChanged = [self] {
        if (self) {
            self->OnValueChanged();
        }
    };
}

void Status::OnDisable() {
    cancellationTokenSource.Cancel();
    // Cleared by hand so that the next notice starts a new run; with `running_` left true it would
    // only ask for a rerun.
    running_ = false;
    rerun_ = false;
}

void Status::FinalState() {
    StageStars::SetText(_currentexp_txt, "");
    StageStars::SetText(_maxexp_txt, "");
    StageStars::SetText(_StarLevel, std::to_string(maxlevel));
    StageStars::SetText(_slide_txt, "MAX");
    SetFill(_frontbar, 1.0f);
    SetFill(_behindbar, 1.0f);
}

void Status::ShowTexts() {
    StageStars::SetText(_currentexp_txt, std::to_string(User().StagePoint()));
    StageStars::SetText(_maxexp_txt, std::to_string(User().StageMaxPoint()));
    StageStars::SetText(_StarLevel, std::to_string(User().StageLevel()));
}

void Status::OnValueChanged() {
    // Updated even while a run is going on. `Run` reads it anew for each bar, so the front bar can
    // already head for a newer target than the back bar did.
    _gauge = Fill();
    // One run at a time, so that no threshold levels up twice; a notice during a run reruns it once.
    if (running_) {
        rerun_ = true;
        return;
    }
    // A cancelled source stays cancelled, so each series of runs needs a fresh one after
    // `OnDisable`.
    cancellationTokenSource = platform::CancellationTokenSource();
    StartTask([this] { return Runs(); }).Forget();
}

platform::Task<void> Status::Runs() {
    running_ = true;
    const platform::CancellationToken token = cancellationTokenSource.Token();
    do {
        // Reset before the run and not after it, so that a notice arriving during the run survives
        // to the loop condition. Several notices in one run still cause a single rerun.
        rerun_ = false;
        co_await Run(token);
    } while (rerun_ && !token.IsCancellationRequested());
    running_ = false;
}

platform::Task<void> Status::Run(platform::CancellationToken token) {
    // Both values are fixed before the first wait. `LevelUp` moves the user on to the next level
    // and its threshold, while the bars of this run still have to count towards the old one.
    const int threshold = User().StageMaxPoint();
    const bool levelUp = User().StagePoint() >= threshold && User().StageLevel() < maxlevel;
    // Holds the player and the map button from the moment the bars start to fill; the popup's
    // `Close` takes care of releasing them.
    if (levelUp) {
        if (auto* hud = ::TALMERIX::Component::UI::UIIndicator::Existing(); hud && hud->_mapBtn) {
            hud->_mapBtn->MapBtnOnOff(false);
        }
        ::TALMERIX::Component::Players::Player::PlayerMove(false);
        SnsPopUp::isSnsPopupwait = false;
        ProductionManager::Instance().tutorialPlay = false;
    }
    co_await Grow(_behindbar, _gauge, static_cast<float>(threshold), false, token);
    // Points granted without a flight (or whose first star already landed) wait for nothing.
    co_await platform::Tasks::WaitUntil([this] { return stararrived || flying_ == 0; }, token);
    co_await Grow(_frontbar, _gauge, static_cast<float>(threshold), true, token);
    co_await platform::Tasks::NextFrame(token);
    // `Grow` can stop a little past its target, by a different amount for each bar, so the front
    // bar takes over the back bar's value.
    SetFill(_frontbar, _behindbar ? _behindbar->fillAmount() : 0.0f);
    if (levelUp) {
        co_await LevelUp(token);
    }
    co_await platform::Tasks::NextFrame(token);
    // Forgets this landing, so that the next run waits for the first star of its own flight.
    stararrived = false;
    // At the last level these texts would overwrite the blank counts set by `FinalState`.
    if (User().StageLevel() < maxlevel) {
        ShowTexts();
    }
}

// Only ever grows a bar: one already at or past the target is left alone, and a missing bar skips
// the loop altogether. At 0.5 per second, going from 0.25 to 0.75 takes one second. The last step
// may overshoot the target by less than one frame's growth.
platform::Task<void> Status::Grow(platform::Ref<platform::Image> bar, float target, float threshold,
                                  bool points, platform::CancellationToken token) {
    const float to = std::clamp(target, 0.0f, 1.0f);
    platform::Ref<platform::Image> shown = bar;
    for (float amount = bar ? bar->fillAmount() : to; amount < to;) {
        amount += kFillSpeed * platform::Time::deltaTime();
        SetFill(shown, amount);
        if (points) {
            const bool last = User().StageLevel() >= maxlevel;
            // Turns the bar's amount back into points, capped at the target so that an overshoot
            // is not counted. With a threshold of 120 and an amount of 0.5 the label shows 60 plus
            // `_starpoint`.
            const int count = _starpoint + static_cast<int>(std::floor(std::min(amount, to) * threshold));
            StageStars::SetText(_currentexp_txt, last ? "" : ExtensionMethods::Convert(count));
        }
        co_await platform::Tasks::NextFrame(token);
    }
}

platform::Task<void> Status::LevelUp(platform::CancellationToken token) {
    co_await platform::Tasks::WaitUntil([] { return ProductionManager::Instance().staffCamMove; });
    // Has to come before the popup's `Init`, which reads the new level from the user.
    User().LevelUp();
    if (platform::GameObject* popup = ObjectPool::Instance().GetObjectFromPool("UI_LevelUp")) {
        popup->SetActive(true);
        if (auto* levelUp = popup->GetComponent<Azurel::LevelUp>()) {
            levelUp->Init();
        }
        ::TALMERIX::Component::Players::Player::PlayerMove(false);
    }
    if (User().StageLevel() >= maxlevel) {
        FinalState();
        co_return;
    }
    // Taken after the level has risen, so it is the share of the new threshold. For a target of
    // 0.25 the bars drain from 1 in 1.5 seconds; a target of 1 or more skips the drain.
    const float target = Fill();
    for (float amount = 1.0f; amount > target;) {
        amount -= kFillSpeed * platform::Time::deltaTime();
        SetFill(_frontbar, amount);
        SetFill(_behindbar, amount);
        co_await platform::Tasks::NextFrame(token);
    }
    // The last step of the drain can fall below the target, so both bars are set to it exactly.
    SetFill(_frontbar, target);
    SetFill(_behindbar, target);
}

void Status::Fly(platform::Transform& from, int getexp) {
    if (!_starLoc) {
        return;
    }
    // The stars move in screen space, so the world position is projected; without a camera it is
    // used unchanged.
    const platform::Vector3 start = _camera ? _camera->WorldToScreenPoint(from.position()) : from.position();
    Sound::SoundManager::Instance().PlaySFXOneShot(Sound::SFX::SE_StarArrived_v1).Forget();
    // Counts flights and not stars: one is added here however many points were earned, and one is
    // taken off when the first star lands.
    flying_ += 1;
    StartTask([this, start, getexp]() -> platform::Task<void> {
        for (int i = 0; i < getexp; ++i) {
            platform::GameObject* star = ObjectPool::Instance().GetObjectFromPool("MoveStar");
            if (!star || !_starLoc) {
                // If even the first star cannot start, no landing will end this flight, so it is
                // taken off here; otherwise the front bar would keep waiting. When a later star
                // fails, the first one's callback still does it.
                if (i == 0) {
                    flying_ = std::max(0, flying_ - 1);
                }
                break;
            }
            star->transform().SetParent(_starLoc.Get());
            star->transform().set_position(start);
            // A star that flew before went back to the pool at `kHomeScale`, so its scale is reset
            // before it is shown.
            star->transform().set_localScale(platform::Vector3::zero());
            star->SetActive(true);
            // Spreads the stars evenly on a circle. With 8 points they are 45 degrees apart, and
            // star 2 at 90 degrees heads for a spot 100 units along y from the start.
            const float angle =
                static_cast<float>(i) * 360.0f / static_cast<float>(getexp) * 3.14159265f / 180.0f;
            const platform::Vector3 spread =
                start + platform::Vector3{kSpread * std::cos(angle), kSpread * std::sin(angle), 0.0f};
            platform::Transform& moved = star->transform();
            platform::Ref<platform::GameObject> flown(star);
            platform::Ref<Status> self(this);
            const bool first = i == 0;
            // Joined tweens run beside the appended one before them, and the next append waits for
            // the longer of the two. A star therefore lands 0.7 + 0.8 = 1.5 seconds after its
            // launch.
            platform::Tweens::Sequence()
                .Append(platform::Tweens::DOScale(moved, 1.0f, kSpreadScale).SetEase(platform::Ease::OutQuad))
                .Join(platform::Tweens::DOMove(moved, spread, kSpreadMove).SetEase(platform::Ease::OutQuad))
                .Append(platform::Tweens::DOScale(moved, kHomeScale, kHomeSeconds)
                            .SetEase(platform::Ease::InQuart))
                .Join(platform::Tweens::DOMove(moved, _starLoc->position(), kHomeSeconds)
                          .SetEase(platform::Ease::InQuart))
                .AppendCallback([self, flown, first] {
                    // Only the first star releases the front bar and plays the arrival sound; each
                    // star returns itself to the pool.
                    if (first && self) {
                        self->stararrived = true;
                        self->flying_ = std::max(0, self->flying_ - 1);
                        Sound::SoundManager::Instance()
                            .PlaySFXOneShot(Sound::SFX::SE_StarArrived_v2)
                            .Forget();
                    }
                    if (flown) {
                        ObjectPool::Instance().ReturnObjectToPool(flown.Get());
                    }
                });
            // Launches one star per frame, so 10 points leave as a trail over about ten frames.
            co_await platform::Tasks::NextFrame();
        }
    }).Forget();
}

void Status::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_currentexp_txt", _currentexp_txt);
    visitor.Field("_maxexp_txt", _maxexp_txt);
    visitor.Field("_slide_txt", _slide_txt);
    visitor.Field("_frontbar", _frontbar);
    visitor.Field("_behindbar", _behindbar);
    visitor.Field("_StarLevel", _StarLevel);
    visitor.Field("_starLoc", _starLoc);
    visitor.Field("_starpoint", _starpoint);
}

}  // namespace TALMERIX
