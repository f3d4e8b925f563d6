/*
 * Runs one mascot event as a chain of queued walks and timed waits. Init works out the candy, then
 * CreateSet takes a body from the pool and places the visitors. From there MoveToVisitor and
 * Dancing hand over to each other, one visitor a round, until `pairs` is empty and Exit gives the
 * body back. `pairs` steers the chain: its size tells which walk is the last and when the event
 * ends, so an entry must leave it before the next walk begins. The waits share the token of `cts`.
 */
#include "game/characters/mascot/DancingMascotManager.h"

#include <cmath>

#include "game/characters/visitors/AnimState.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/WorkerManager.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/data/boot/DataManager.h"
#include "game/data/helpers/ExtensionMethods.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/tables/GameInfo.h"
#include "game/data/vocabulary/KeyStore.h"
#include "game/interface/ProductionManager.h"
#include "game/interface/rewards/pickups/RVCreatePoint.h"
#include "game/park/TriggerManager.h"
#include "game/park/areas/AreaManager.h"
#include "game/park/facilities/Building.h"
#include "game/park/income/TriggerMoney.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/tasks/Tasks.h"
#include "platform/runtime/maths/Random.h"
#include "platform/tween/Tweens.h"

using TALMERIX::Component::Worker::AnimState;
using VisitorAnim = TALMERIX::Animation::Customer::AnimState;

namespace {
// The opening effect's size and how long it shows.
constexpr float kOpenEffectScale = 2.0f;
constexpr float kOpenEffectSeconds = 2.0f;
// A visitor turns to the mascot this fast, and a pile to its yaw.
constexpr float kTurnSeconds = 0.1f;
constexpr float kPileTurnSeconds = 1.0f;
// How far around the mascot a pile lands.
constexpr float kPileSpread = 1.0f;
}  // namespace

int DancingMascotManager::EventCandy() {
    const TALMERIX::DB::User& user = TALMERIX::DB::DataManager::user;
    // Stage values count from 0 and the keys from 1, so stage 0 reads "Mascot1".
    const auto row = TALMERIX::GameInfo::RvItemSetting.find(
        "Mascot" + std::to_string(static_cast<int>(user.SelectedStage) + 1));
    const auto stage = TALMERIX::GameInfo::StageSettingInfo.find(user.SelectedStage);
    // Both iterators are dereferenced below, so a missing row ends here with 0. The event then
    // still runs, but without piles.
    if (row == TALMERIX::GameInfo::RvItemSetting.end() ||
        stage == TALMERIX::GameInfo::StageSettingInfo.end()) {
        return 0;
    }
    const auto level = stage->second.LevelInfo.find(user.StageLevel());
    const int reward = level != stage->second.LevelInfo.end() ? level->second.RewardCandy : 0;
    // A share of 0.5 and a reward of 25 give 12.5, which becomes 12.
    return static_cast<int>(std::trunc(row->second.GetCandyPercent * static_cast<float>(reward)));
}

int DancingMascotManager::NearestIndex(const std::vector<platform::Vector3>& positions,
                                       platform::Vector3 from) {
    int nearest = 0;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        // The strict comparison keeps the earlier index on a tie: distances 4, 2, 2 give 1. An
        // empty list also gives 0, so the caller must know that the list has entries before it
        // uses the result as an index.
        if (platform::Vector3::Distance(positions[i], from) <
            platform::Vector3::Distance(positions[static_cast<std::size_t>(nearest)], from)) {
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void DancingMascotManager::Init(platform::Vector3 spawnPos, TALMERIX::Ads::RVCreatePoint& points) {
    isOn = true;
    rvPoint = &points;
    pairCount = TALMERIX::AreaManager::Instance().lastArea + 1;
    visitorSpawner = TALMERIX::ProductionManager::Instance()._visitorSpawner;
    // OnDisable may have cancelled the previous source, and a cancelled source stays cancelled, so
    // each event needs a new one before any wait takes its token.
    cts = platform::CancellationTokenSource{};
    _totalCurrency = EventCandy();
    ShareCandy(pairCount);
    CreateSet(spawnPos);
}

void DancingMascotManager::ShareCandy(int count) {
    _currencyPerPerson = count > 0 ? _totalCurrency / count : 0;
    // With 17 candy and 5 visitors the share is 3 and the rest 2, so the walks drop 3, 3, 3, 3 and
    // 5. With a count of 0 the whole total becomes the rest.
    _remainder = _totalCurrency - _currencyPerPerson * count;
}

void DancingMascotManager::CreateSet(platform::Vector3 spawnPos) {
    pairs.clear();
    platform::GameObject* body = ObjectPool::Instance().GetObjectFromPool(dollStaffKey);
    workerStaff = body != nullptr ? body->GetComponent<TALMERIX::Component::Worker::WorkerStaff>() : nullptr;
    if (!workerStaff) {
        platform::Log::Error("[DancingMascotManager] the pool holds no mascot body \"" + dollStaffKey +
                             "\"; the dance is called off");
        isOn = false;
        return;
    }
    workerStaff->InitMascotModeling();
    body->SetActive(true);
    body->transform().SetParent(nullptr);
    body->transform().set_position(spawnPos);
    OpenEffect(spawnPos);
    // The agent is switched on after the body stands at `spawnPos`, so it starts from there and
    // not from where the pooled body was left.
    if (workerStaff->navMeshAgent) {
        workerStaff->navMeshAgent->set_enabled(true);
    }
    PlaceVisitors();
    // With fewer free spots than visitors, those placed share the whole candy.
    pairCount = static_cast<int>(pairs.size());
    ShareCandy(pairCount);
    // Without visitors there is no walk to drop candy on, so the whole total falls here at once.
    // The return matters too: MoveToVisitor would index an empty list.
    if (pairs.empty()) {
        for (int i = 0; i < _totalCurrency; ++i) {
            DropPile(spawnPos);
        }
        Exit();
        return;
    }
    MoveToVisitor();
}

void DancingMascotManager::OpenEffect(platform::Vector3 position) {
    ObjectPool& pool = ObjectPool::Instance();
    platform::GameObject* effect = pool.GetObjectFromPool("OpenEffect");
    if (effect == nullptr) {
        return;
    }
    effect->transform().set_position(position);
    effect->transform().set_localScale(platform::Vector3::one() * kOpenEffectScale);
    effect->SetActive(true);
    // The delay leaves the effect on show before the pool takes it back.
    pool.ReturnObjectToPool(effect, kOpenEffectSeconds);
}

void DancingMascotManager::PlaceVisitors() {
    if (!visitorSpawner || !rvPoint) {
        return;
    }
    // Free spots are tested before each spawn, so no visitor is brought in without a spot left for
    // it.
    for (int i = 0; i < pairCount && !rvPoint->rvItemPoints.empty(); ++i) {
        platform::GameObject* object = visitorSpawner->NoActionVisitorSpawn();
        VisitorUnit* visitor = object != nullptr ? object->GetComponent<VisitorUnit>() : nullptr;
        if (visitor == nullptr) {
            // The visitors placed so far stay in `pairs`, and the event goes on with them.
            return;
        }
        if (visitor->_visitorUI) {
            visitor->_visitorUI->WaitingMascotEmotion();
        }
        // An enabled agent would work against setting the position by hand. LeavePark switches it
        // on again for the way out.
        if (visitor->navMeshAgent) {
            visitor->navMeshAgent->set_enabled(false);
        }
        platform::GameObject* spot = rvPoint->GetRandomPoint();
        object->SetActive(true);
        // The spot is a parent only for a moment: a local position of zero puts the visitor
        // exactly on it.
        object->transform().SetParent(&spot->transform());
        object->transform().set_localPosition(platform::Vector3::zero());
        object->transform().SetParent(nullptr);
        pairs.emplace_back(spot, visitor);
    }
}

int DancingMascotManager::GetNearbyVisitor() const {
    std::vector<platform::Vector3> positions;
    for (const Pair& pair : pairs) {
        // A visitor that is gone still adds an entry, because the index found here must fit
        // `pairs`.
        positions.push_back(pair.second ? pair.second->transform().position() : platform::Vector3{});
    }
    return NearestIndex(positions, workerStaff ? workerStaff->transform().position() : platform::Vector3{});
}

// At least one pair must be left, which both callers test first, since the nearest index is used
// unchecked.
void DancingMascotManager::MoveToVisitor() {
    if (workerStaff->navMeshAgent) {
        workerStaff->navMeshAgent->set_enabled(true);
    }
    currentTargetNumber = GetNearbyVisitor();
    currentTarget = pairs[static_cast<std::size_t>(currentTargetNumber)].second;
    // The piles fall while the mascot walks. The target is still in `pairs`, so a size of 1 means
    // that this walk is the last and carries the rest.
    CreateMoney(CandyOfWalk(pairs.size() == 1), cts.Token()).Forget();
    const platform::Ref<DancingMascotManager> self = this;
    // If the target is gone, the mascot's own position serves as the goal, so the queue still gets
    // a valid one.
    workerStaff->AddToQueue(
        [self] {
            if (!self || !self->workerStaff) {
                return;
            }
            self->workerStaff->SetAnim(AnimState::isIdle);
            self->workerStaff->StopMove();
            self->Dancing(self->cts.Token()).Forget();
        },
        currentTarget ? currentTarget->transform().position() : workerStaff->transform().position());
}

platform::Task<void> DancingMascotManager::CreateMoney(int count, platform::CancellationToken token) {
    // Five piles fall 0.8 s apart. Counts below 2 take the full time, which also keeps 0 out of
    // the division.
    const float spacing = count < 2 ? kDropSeconds : kDropSeconds / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        if (!workerStaff) {
            co_return;
        }
        // The position is read anew for each pile, so the piles trail behind the moving mascot.
        DropPile(workerStaff->transform().position());
        co_await platform::Tasks::Delay(spacing, platform::DelayType::DeltaTime, token);
    }
}

void DancingMascotManager::DropPile(platform::Vector3 from) {
    platform::GameObject* object = ObjectPool::Instance().GetObjectFromPool(KeyStore::REWARD_CURRENCY_KEY);
    TriggerMoney* pile = object != nullptr ? object->GetComponent<TriggerMoney>() : nullptr;
    if (pile == nullptr) {
        return;
    }
    // A pile is set up with 1, and callers drop one pile per candy.
    pile->Init(1);
    platform::Transform& placed = object->transform();
    placed.SetParent(nullptr);
    placed.set_position(from);
    object->SetActive(true);
    platform::Random& random = platform::Random::Shared();
    const float dx = random.Range(-kPileSpread, kPileSpread);
    const float dz = random.Range(-kPileSpread, kPileSpread);
    const float yaw = random.Range(0.0f, 360.0f);
    // The offsets are drawn separately, so the piles fill a square: from (10, 0, 4), offsets of
    // 0.5 and -1 aim at (10.5, 0, 3) before the navigation lookup.
    const platform::Vector3 landing =
        TALMERIX::WorkerManager::TargetNavigationPosition(from + platform::Vector3{dx, 0.0f, dz});
    // The landing point is passed twice, in world space and in the local space of this manager,
    // whose transform goes along with it.
    TALMERIX::ExtensionMethods::MoveObject(placed, landing, &transform(), false, false, true,
                                           transform().InverseTransformPoint(landing))
        .Forget();
    platform::Tweens::DORotate(placed, {0.0f, yaw, 0.0f}, kPileTurnSeconds).SetLink(object);
}

platform::Task<void> DancingMascotManager::Dancing(platform::CancellationToken token) {
    if (currentTarget && workerStaff) {
        platform::Vector3 towards = workerStaff->transform().position();
        // Taking the visitor's own height keeps its turn level when the two stand at different
        // heights.
        towards.y = currentTarget->transform().position().y;
        platform::Tweens::DOLookAt(currentTarget->transform(), towards, kTurnSeconds,
                                   platform::AxisConstraint::Y)
            .SetLink(&currentTarget->gameObject());
        if (currentTarget->_visitorUI) {
            currentTarget->_visitorUI->IconOnOff(false);
        }
    }
    if (workerStaff) {
        workerStaff->SetAnim(AnimState::isDance);
    }
    co_await platform::Tasks::Delay(kDanceSeconds, platform::DelayType::DeltaTime, token);
    if (currentTarget && currentTarget->_visitorUI) {
        currentTarget->_visitorUI->HappyEmotion();
    }
    // `pairs` may have changed during the wait, for example when a new event cleared it, and
    // indexing past its end is undefined.
    if (currentTargetNumber >= static_cast<int>(pairs.size())) {
        co_return;
    }
    // This must be a copy: erasing the entry would leave a reference pointing at another pair or
    // past the end.
    const Pair done = pairs[static_cast<std::size_t>(currentTargetNumber)];
    pairs.erase(pairs.begin() + currentTargetNumber);
    // Not awaited, so the visitor's jump and the mascot's pause run side by side for the same 5 s.
    LeavePark(done.second, done.first, token).Forget();
    co_await platform::Tasks::Delay(kDanceSeconds, platform::DelayType::DeltaTime, token);
    if (pairs.empty()) {
        Exit();
    } else {
        MoveToVisitor();
    }
}

// The references are taken by value because this coroutine outlives the caller's local pair.
platform::Task<void> DancingMascotManager::LeavePark(platform::Ref<VisitorUnit> visitor,
                                                     platform::Ref<platform::GameObject> spot,
                                                     platform::CancellationToken token) {
    if (!visitor) {
        co_return;
    }
    visitor->SetAnim(VisitorAnim::isJump);
    co_await platform::Tasks::Delay(kDanceSeconds, platform::DelayType::DeltaTime, token);
    // Tested again, since the visitor may have gone during the wait.
    if (!visitor) {
        co_return;
    }
    if (visitor->navMeshAgent) {
        visitor->navMeshAgent->set_enabled(true);
    }
    const platform::Ref<TALMERIX::Component::Visitors::VisitorSpawner> spawner = visitorSpawner;
    // A spawner at (10, 0, 5) with an offset of (0, 0, -3) gives (10, 0, 2). Without a spawner the
    // visitor's own position is the goal.
    const platform::Vector3 exit =
        spawner ? spawner->transform().position() + spawner->_exitPos : visitor->transform().position();
    // Captures copies, because the queue calls it after this coroutine has finished. The spot is
    // returned even if the visitor is gone by then, so that it becomes free again.
    auto home = [visitor, spot] {
        auto* manager = TALMERIX::Azurel::TriggerManager::Instance().RVCreatePoint.Get();
        if (manager != nullptr) {
            manager->ReturnPoint(spot.Get());
        }
        if (visitor) {
            ObjectPool::Instance().ReturnObjectToPool(&visitor->gameObject());
        }
    };
    const auto* office = visitor->building.Get();
    if (office == nullptr || !office->_leavePos) {
        visitor->AddToQueue(home, exit);
        co_return;
    }
    // The way out has two legs here. The second is queued from the callback of the first, so the
    // visitor passes the leave point before it heads for the exit.
    visitor->AddToQueue(
        [visitor, home, exit] {
            if (visitor) {
                visitor->AddToQueue(home, exit);
            }
        },
        office->_leavePos->position());
}

void DancingMascotManager::Exit() {
    if (workerStaff) {
        if (workerStaff->navMeshAgent) {
            workerStaff->navMeshAgent->set_enabled(false);
        }
        ObjectPool::Instance().ReturnObjectToPool(&workerStaff->gameObject());
    }
    // Cleared even when the mascot is already gone, so that the event counts as over either way.
    isOn = false;
}

void DancingMascotManager::OnDisable() {
    cts.Cancel();
}

void DancingMascotManager::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("dollStaffKey", dollStaffKey);
}
