/*
 * Flies a burst of pooled icons out from one marker and then into another. Play() starts
 * Co_Play(), which has Choose() claim free icons and fix their end points and times, runs one
 * Co_Spread() per icon, waits for the slowest, then runs one Co_Absorb() per icon and reports
 * through the two callbacks. Init() should come first, as it makes the helper rect that turns the
 * markers' world positions into the icons' anchored coordinates. Bursts may overlap: they share
 * the pool, and an icon in use is passed over.
 */
#include "framework/ui/currency/CurrencyEffector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "framework/util/CoroutineUtil.h"
#include "framework/util/MathUtil.h"
#include "framework/util/ObjectUtil.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/maths/Mathf.h"
#include "platform/runtime/maths/Random.h"

namespace Orrivane::UI {

using platform::Vector2;
using platform::Vector3;

namespace {

// Radians added between two neighbouring icons of a burst: pi / 10 to 0.225 pi.
constexpr float kMinStep = 0.3141593f;
constexpr float kMaxStep = 0.7068583f;

float Uniform(float min, float max) {
    return platform::Random::Shared().Range(min, max);
}

}  // namespace

void CurrencyEffector::Init() {
    // The helper is made once and kept by later calls. It hangs under the same parent as the
    // icons, with centred anchors and pivot, and stays inactive because it only serves for
    // measuring.
    if (!_calcSupportRTF) {
        platform::GameObject* helper = platform::GameObject::Create("CalcSupport");
        platform::RectTransform& rect = platform::RectTransform::Of(*helper);
        helper->transform().SetParent(&transform(), true);
        rect.set_anchorMin({0.5f, 0.5f});
        rect.set_anchorMax({0.5f, 0.5f});
        rect.set_pivot({0.5f, 0.5f});
        helper->transform().set_localRotation(platform::Quaternion::identity());
        helper->transform().set_localScale(Vector3::one());
        helper->SetActive(false);
        _calcSupportRTF = &rect;
    }
    if (!_particleOrigin) {
        return;
    }
    // Destroyed icons are dropped before counting, so the top-up below replaces them. With
    // _particleCount 20 and 5 icons left, 15 are made; with 25 left the difference is -5 and
    // Generate() makes none.
    std::erase_if(_particleList, [](const platform::Ref<CurrencyParticle>& particle) { return !particle; });
    Generate(_particleCount - static_cast<int>(_particleList.size()));
}

void CurrencyEffector::Play(std::shared_ptr<const platform::Sprite> iconSprite, Vector2 iconSize, int count,
                            OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb,
                            platform::Transform* spreadPoint) {
    // Nothing starts for such a count, so neither callback runs, unlike a burst that merely finds
    // no free icon.
    if (count <= 0) {
        return;
    }
    // The marker has to move before Co_Play() reads it in Choose(). It stays there, so a later
    // burst without `spreadPoint` starts from the same place.
    if (spreadPoint != nullptr) {
        SetSpreadPoint_FromUI(spreadPoint->position());
    }
    StartCoroutine(
        Co_Play(std::move(iconSprite), iconSize, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb)));
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb,
                            platform::Transform* spreadPoint) {
    // The null sprite makes Choose() leave each icon's sprite and size as they are, so the zero
    // size is not applied.
    Play(nullptr, Vector2::zero(), count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vector3 worldPosition) {
    MoveMarker(_spread_CenterPoint.Get(), worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Vector3 worldPosition) {
    MoveMarker(_absorb_CenterPoint.Get(), worldPosition);
}

// Stops the routines first, so that none moves an icon after its reset. A burst cut short here
// does not reach its remaining callbacks.
void CurrencyEffector::HideAllParticle() {
    StopAllCoroutines();
    for (std::size_t i = 0; i < _particleList.size(); ++i) {
        if (!_particleList[i]) {
            platform::Log::Warning("[CurrencyEffector - HideAllParticle] " + gameObject().name() +
                                   "'s ParticleList[" + std::to_string(i) + "] is null !");
            continue;
        }
        // The same reset that Co_Absorb() does when an icon arrives.
        _particleList[i]->Init();
    }
}

void CurrencyEffector::Start() {
    if (_autoInitOnStart) {
        Init();
    }
}

// The measuring helper and the last used index are not among the fields: Init() makes the one and
// Choose() moves the other on at run time.
void CurrencyEffector::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_autoInitOnStart", _autoInitOnStart);
    visitor.Field("_particleCount", _particleCount);
    visitor.Field("_autoGenerate", _autoGenerate);
    visitor.Field("_autoGenerateCount", _autoGenerateCount);
    visitor.Field("_autoGenerateMaxCount", _autoGenerateMaxCount);
    visitor.Field("_particleOrigin", _particleOrigin);
    visitor.Field("_particleList", _particleList);
    visitor.Field("_spread_MinDistance", _spread_MinDistance);
    visitor.Field("_spread_MaxDistance", _spread_MaxDistance);
    visitor.Field("_spread_MinTimeLength", _spread_MinTimeLength);
    visitor.Field("_spread_MaxTimeLength", _spread_MaxTimeLength);
    visitor.Field("_spread_StartScale", _spread_StartScale);
    visitor.Field("_spread_EndScale", _spread_EndScale);
    visitor.Field("_spread_FinishWaitTime", _spread_FinishWaitTime);
    visitor.Field("_spread_MoveCurve", _spread_MoveCurve);
    visitor.Field("_spread_ScaleCurve", _spread_ScaleCurve);
    visitor.Field("_spread_CenterPoint", _spread_CenterPoint);
    visitor.Field("_absorb_MinTimeLength", _absorb_MinTimeLength);
    visitor.Field("_absorb_MaxTimeLength", _absorb_MaxTimeLength);
    visitor.Field("_absorb_EndScale", _absorb_EndScale);
    visitor.Field("_absorb_MoveCurve", _absorb_MoveCurve);
    visitor.Field("_absorb_ScaleCurve", _absorb_ScaleCurve);
    visitor.Field("_absorb_CenterPoint", _absorb_CenterPoint);
}

platform::Routine CurrencyEffector::Co_Play(std::shared_ptr<const platform::Sprite> sprite, Vector2 size,
                                            int count, OnPlayAbsorb onPlayAbsorb,
                                            OnFinishAbsorb onFinishAbsorb) {
    if (!_rtf) {
        _rtf = gameObject().GetComponent<platform::RectTransform>();
    }
    if (_rtf) {
        _rtf->set_sizeDelta(Vector2::zero());
    }
    // Each limit starts at the far end of the float range, so the first chosen icon replaces it.
    // They stay meaningless when no icon is chosen, which is why `infos` is tested before they are
    // used.
    float maxSpread = std::numeric_limits<float>::lowest();
    float minDist = std::numeric_limits<float>::max();
    float maxDist = std::numeric_limits<float>::lowest();
    const std::vector<SpreadInfo> infos = Choose(count, sprite, size, maxSpread, minDist, maxDist);
    for (const SpreadInfo& info : infos) {
        StartCoroutine(Co_Spread(info));
    }
    // With every icon in use and no room to grow, both callbacks still run, so a caller that waits
    // for the end of the burst is not left hanging.
    if (infos.empty()) {
        if (onPlayAbsorb) {
            onPlayAbsorb(0.0f, 0.0f);
        }
        if (onFinishAbsorb) {
            onFinishAbsorb();
        }
        co_return;
    }
    // Waits for the longest spread, so the absorb phase starts for all icons together and not for
    // each as it lands.
    co_await Util::CoroutineUtil::WaitForSeconds(maxSpread);
    if (_spread_FinishWaitTime > 0.0f) {
        co_await Util::CoroutineUtil::WaitForSeconds(_spread_FinishWaitTime);
    }
    float minAbsorb = std::numeric_limits<float>::max();
    float maxAbsorb = std::numeric_limits<float>::lowest();
    for (const SpreadInfo& info : infos) {
        // The flight time comes from the icon's own distance set against the nearest and farthest
        // of this burst, so the same distance can take a different time in another burst.
        const float duration = Util::MathUtil::Lerp_Percent_Between_A_and_B(
            minDist, maxDist, info.AbsorbDist, _absorb_MinTimeLength, _absorb_MaxTimeLength);
        StartCoroutine(Co_Absorb(info.Partial, info.AbosrbEndPoint, duration));
        minAbsorb = std::min(minAbsorb, duration);
        maxAbsorb = std::max(maxAbsorb, duration);
    }
    if (onPlayAbsorb) {
        onPlayAbsorb(minAbsorb, maxAbsorb);
    }
    // This wait is the configured maximum, not `maxAbsorb`, so the finish callback keeps to the
    // setting even when the icons need less time.
    if (_absorb_MaxTimeLength > 0.0f) {
        co_await Util::CoroutineUtil::WaitForSeconds(_absorb_MaxTimeLength);
    }
    if (onFinishAbsorb) {
        onFinishAbsorb();
    }
}

// Takes `info` by value, because the routine outlives the call that starts it and needs its own
// copy in the coroutine frame.
platform::Routine CurrencyEffector::Co_Spread(SpreadInfo info) {
    CurrencyParticle* icon = info.Partial.Get();
    if (icon == nullptr) {
        co_return;
    }
    const Vector2 start = icon->AnchoredPosition();
    // Choose() left the icon at zero scale and zero alpha; it becomes visible here, at the
    // spread's starting size.
    icon->set_LocalScale(Vector3::one() * _spread_StartScale);
    icon->set_Alpha(1.0f);
    for (float elapsed = 0.0f; elapsed < info.SpraedTimeLength;) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
        // The icon may have been destroyed or reset while the routine was suspended, so it is
        // checked after each wait and before it is touched.
        if (!info.Partial || !info.Partial->IsUsed()) {
            co_return;
        }
        // The last step usually lands past 1: with a length of 0.5 and frames of 0.3, t is 0.6 and
        // then 1.2. Clamping the curve's result, not t, keeps the icon between start and end, so a
        // curve that overshoots is cut off.
        const float t = elapsed / info.SpraedTimeLength;
        info.Partial->set_AnchoredPosition(
            start + (info.SpreadEndPoint - start) * platform::Mathf::Clamp01(_spread_MoveCurve.Evaluate(t)));
        const float scale = _spread_StartScale + platform::Mathf::Clamp01(_spread_ScaleCurve.Evaluate(t)) *
                                                     (_spread_EndScale - _spread_StartScale);
        info.Partial->set_LocalScale(Vector3::one() * scale);
    }
}

platform::Routine CurrencyEffector::Co_Absorb(platform::Ref<CurrencyParticle> particle, Vector2 end,
                                              float duration) {
    if (!particle) {
        co_return;
    }
    // Starts from where the icon is now, not from its planned spread end, so there is no jump if
    // the spread stopped short.
    const Vector2 start = particle->AnchoredPosition();
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
        if (!particle || !particle->IsUsed()) {
            co_return;
        }
        const float t = elapsed / duration;
        particle->set_AnchoredPosition(start + (end - start) *
                                                   platform::Mathf::Clamp01(_absorb_MoveCurve.Evaluate(t)));
        // Begins at _spread_EndScale, the size the spread aims for, so the two phases join.
        const float scale = _spread_EndScale + platform::Mathf::Clamp01(_absorb_ScaleCurve.Evaluate(t)) *
                                                   (_absorb_EndScale - _spread_EndScale);
        particle->set_LocalScale(Vector3::one() * scale);
    }
    // The icon is reset before the event, so listeners run after it has been given up. A duration
    // of 0 skips the loop and gets here at once; an icon lost on the way returned above without
    // the event.
    particle->Init();
    _onAbsorbPartial.Invoke();
}

// Claims up to `count` icons and widens the three limits with each. The result may be shorter than
// `count` when the pool is used up and may not grow.
std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Choose(
    int count, const std::shared_ptr<const platform::Sprite>& sprite, Vector2 size, float& maxSpread,
    float& minDist, float& maxDist) {
    const Vector2 centre = Calc_WorldToAnchoredPos(_spread_CenterPoint.Get());
    const Vector2 absorb = Calc_WorldToAnchoredPos(_absorb_CenterPoint.Get());
    float angle = Uniform(0.0f, 360.0f);
    std::vector<SpreadInfo> infos;
    infos.reserve(static_cast<std::size_t>(count));
    const auto take = [&](std::size_t index) {
        CurrencyParticle* icon = _particleList[index].Get();
        // A skipped icon does not advance the angle, so the gaps in the fan depend only on the
        // icons taken.
        if (icon == nullptr || icon->IsUsed()) {
            return;
        }
        angle += Uniform(kMinStep, kMaxStep);
        const float distance = Uniform(_spread_MinDistance, _spread_MaxDistance);
        const Vector2 end = centre + Vector2(std::cos(angle), std::sin(angle)) * distance;
        const float spread = Util::MathUtil::Lerp_Percent_Between_A_and_B(
            _spread_MinDistance, _spread_MaxDistance, distance, _spread_MinTimeLength, _spread_MaxTimeLength);
        maxSpread = std::max(maxSpread, spread);
        // Measured from the icon's own spread end, where the absorb flight is due to begin, not
        // from the centre.
        const float absorbDistance = (end - absorb).magnitude();
        minDist = std::min(minDist, absorbDistance);
        maxDist = std::max(maxDist, absorbDistance);
        if (sprite != nullptr) {
            icon->set_IconSprite(sprite);
            icon->set_SizeDelta(size);
        }
        icon->set_AnchoredPosition(centre);
        icon->set_LocalScale(Vector3::zero());
        icon->set_Alpha(0.0f);
        // Claimed now, before the routines run, since both of them give up on an icon whose
        // IsUsed() is false.
        icon->Use();
        infos.push_back({icon, end, spread, absorbDistance, absorb});
    };
    const std::size_t pool = _particleList.size();
    // Searches round robin from the icon after the last one visited: with 5 icons and a last index
    // of 3, the order is 4, 0, 1, 2, 3. A last index of -1 wraps to 0 in the unsigned sum. An
    // empty pool never enters the loop, so there is no modulo by zero.
    const auto after = static_cast<std::size_t>(_lastUsedPartialIndex) + 1;
    for (std::size_t k = 0; k < pool && static_cast<int>(infos.size()) < count; ++k) {
        const std::size_t index = (after + k) % pool;
        take(index);
        _lastUsedPartialIndex = static_cast<int>(index);
    }
    const int missing = count - static_cast<int>(infos.size());
    const int poolSize = static_cast<int>(_particleList.size());
    if (missing > 0 && _autoGenerate && poolSize < _autoGenerateMaxCount && _autoGenerateCount > 0) {
        // Rounds up to whole batches and then caps at the pool's limit: 7 missing with batches of
        // 5 give 2 steps, so 10 icons, but only 5 when the pool holds 25 of at most 30.
        const int steps = (missing + _autoGenerateCount - 1) / _autoGenerateCount;
        Generate(std::min(_autoGenerateCount * steps, _autoGenerateMaxCount - poolSize));
        // Only the new icons are visited, as the old ones were all tried above. Those beyond
        // `count` stay in the pool for later bursts.
        for (std::size_t index = static_cast<std::size_t>(poolSize);
             index < _particleList.size() && static_cast<int>(infos.size()) < count; ++index) {
            take(index);
            _lastUsedPartialIndex = static_cast<int>(index);
        }
    }
    return infos;
}

// Makes nothing for a zero or negative `n`, and may add fewer than `n` when the template is gone
// or an instance fails. The icons become children of this object, which lets them share
// coordinates with the measuring helper.
void CurrencyEffector::Generate(int n) {
    for (int i = 0; i < n && _particleOrigin; ++i) {
        auto* icon = Util::ObjectUtil::Instantiate<CurrencyParticle>(_particleOrigin.Get(), &transform());
        if (icon == nullptr) {
            return;
        }
        icon->Init();
        _particleList.emplace_back(icon);
    }
}

// Moves the helper onto the target in world space and reads back its anchored position; a missing
// helper or target is logged and gives zero.
Vector2 CurrencyEffector::Calc_WorldToAnchoredPos(const platform::RectTransform* target) {
    if (!_calcSupportRTF) {
        platform::Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!");
        return Vector2::zero();
    }
    if (target == nullptr) {
        platform::Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!");
        return Vector2::zero();
    }
    _calcSupportRTF->transform().set_position(target->transform().position());
    const Vector2 size = target->sizeDelta();
    const Vector2 pivot = target->pivot();
    // Shifts from the target's pivot to its centre: a 100 by 40 target with its pivot at (0, 0)
    // adds (50, 20), and one with a centred pivot adds nothing.
    _calcSupportRTF->set_anchoredPosition(
        _calcSupportRTF->anchoredPosition() +
        Vector2(size.x * 0.5f - size.x * pivot.x, size.y * 0.5f - size.y * pivot.y));
    return _calcSupportRTF->anchoredPosition();
}

void CurrencyEffector::MoveMarker(platform::RectTransform* marker, Vector3 worldPosition) {
    if (marker == nullptr) {
        return;
    }
    marker->transform().set_position(worldPosition);
    // The world position may lie off the parent's plane, so the depth it left in the anchored
    // position is cleared while x and y stay.
    Vector3 anchored = marker->anchoredPosition3D();
    anchored.z = 0.0f;
    marker->set_anchoredPosition3D(anchored);
}

}  // namespace Orrivane::UI
