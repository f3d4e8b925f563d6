/*
 * Keeps the list of free pickup spots and a lookup of the timer for each pickup kind. A spot
 * leaves the list when it is handed out, nearest or random, and comes back through `ReturnPoint`,
 * so it is not given to two pickups at once. The list begins with the first area and grows with
 * each area that opens.
 */
#include "game/interface/rewards/pickups/RVCreatePoint.h"

#include <limits>

#include "game/characters/avatar/Player.h"
#include "game/interface/rewards/timers/ObjectRVTimer.h"
#include "game/park/TriggerManager.h"
#include "game/park/areas/AreaManager.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/runtime/maths/Random.h"

namespace TALMERIX::Ads {

namespace {

using Points = std::vector<platform::Ref<platform::GameObject>>;

void Append(Points& to, const Points& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void RVCreatePoint::Awake() {
    Azurel::TriggerManager::Instance().RVCreatePoint = this;
    // Rebuilt as a copy, so taking spots leaves the serialized list whole.
    rvItemPoints.clear();
    Append(rvItemPoints, area0Points);
}

// Adds the areas that are already open. It relies on `Awake` having run, since that clears the
// list.
void RVCreatePoint::Start() {
    using Azurel::TriggerType;
    for (const TriggerType area :
         {TriggerType::Area01_Unlock, TriggerType::Area02_Unlock, TriggerType::Area03_Unlock}) {
        if (AreaManager::IsOpen(area)) {
            UpdateRVPoints(area);
        }
    }
}

void RVCreatePoint::UpdateRVPoints(Azurel::TriggerType type) {
    using Azurel::TriggerType;
    const Points* points = type == TriggerType::Area01_Unlock   ? &area1Points
                           : type == TriggerType::Area02_Unlock ? &area2Points
                           : type == TriggerType::Area03_Unlock ? &area3Points
                                                                : nullptr;
    if (points == nullptr) {
        platform::Log::Error("Target이 null입니다.");
        return;
    }
    // Appends without looking for duplicates, so an area passed twice would have its spots listed
    // twice.
    Append(rvItemPoints, *points);
}

std::optional<std::pair<int, platform::GameObject*>> RVCreatePoint::GetClosestPoint() {
    const auto* avatar = ::TALMERIX::Component::Players::Player::Existing();
    // Without an avatar the distances are measured from the origin.
    const platform::Vector3 from = avatar ? avatar->transform().position() : platform::Vector3::zero();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(rvItemPoints.size()); ++i) {
        if (!rvItemPoints[i]) {
            continue;
        }
        const float distance = platform::Vector3::Distance(from, rvItemPoints[i]->transform().position());
        // The strict comparison keeps the first of equals: distances 7, 3 and 3 pick index 1.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best < 0) {
        return std::nullopt;
    }
    platform::GameObject* point = rvItemPoints[best].Get();
    rvItemPoints.erase(rvItemPoints.begin() + best);
    // The index is the spot's place before the erase; afterwards another spot may stand there.
    return std::make_pair(best, point);
}

platform::GameObject* RVCreatePoint::GetRandomPoint() {
    if (rvItemPoints.empty()) {
        return nullptr;
    }
    // The upper bound must be exclusive, and the check above keeps the range from being empty.
    const int index = platform::Random::Shared().Range(0, static_cast<int>(rvItemPoints.size()));
    platform::GameObject* point = rvItemPoints[index].Get();
    rvItemPoints.erase(rvItemPoints.begin() + index);
    return point;
}

void RVCreatePoint::ReturnPoint(platform::GameObject* point) {
    if (point != nullptr) {
        // Added at the end, so the other free spots keep their indices.
        rvItemPoints.emplace_back(point);
    }
}

// Null when the kind has no entry and also when its entry's reference is empty.
ObjectRVTimer* RVCreatePoint::Timer(RVItemType kind) const {
    const auto found = timers.find(kind);
    return found != timers.end() ? found->second.Get() : nullptr;
}

void RVCreatePoint::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("area0Points", area0Points);
    visitor.Field("area1Points", area1Points);
    visitor.Field("area2Points", area2Points);
    visitor.Field("area3Points", area3Points);
}

}  // namespace TALMERIX::Ads
