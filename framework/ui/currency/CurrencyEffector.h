#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/currency/CurrencyParticle.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Event.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/routines/Routine.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Sprite.h"

namespace Orrivane::UI {

// The flight of collected currency on a canvas: icons burst from a spread point to random points around it,
// then fly into an absorb point, each firing the landing event as it arrives. Icons come from a pool under
// the effector that grows in steps up to a limit; several plays may fly at once on different icons.
class CurrencyEffector : public platform::Behaviour {
public:
    // Called with the times the first and the last icon will land, counted from the call.
    using OnPlayAbsorb = std::function<void(float minAbsorbTime, float maxAbsorbTime)>;
    // Called when a whole play is over.
    using OnFinishAbsorb = std::function<void()>;

    // One flying icon of a play.
    struct SpreadInfo {
        platform::Ref<CurrencyParticle> Partial;
        platform::Vector2 SpreadEndPoint;
        float SpraedTimeLength = 0.0f;
        float AbsorbDist = 0.0f;
        platform::Vector2 AbosrbEndPoint;
    };

    bool _autoInitOnStart = false;
    int _particleCount = 100;
    bool _autoGenerate = true;
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    platform::Ref<CurrencyParticle> _particleOrigin;
    std::vector<platform::Ref<CurrencyParticle>> _particleList;
    float _spread_MinDistance = 30.0f;
    float _spread_MaxDistance = 130.0f;
    float _spread_MinTimeLength = 0.2f;
    float _spread_MaxTimeLength = 0.45f;
    float _spread_StartScale = 0.7f;
    float _spread_EndScale = 0.7f;
    float _spread_FinishWaitTime = 0.0f;
    platform::AnimationCurve _spread_MoveCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::AnimationCurve _spread_ScaleCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::Ref<platform::RectTransform> _spread_CenterPoint;
    float _absorb_MinTimeLength = 0.3f;
    float _absorb_MaxTimeLength = 0.7f;
    float _absorb_EndScale = 1.0f;
    platform::AnimationCurve _absorb_MoveCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::AnimationCurve _absorb_ScaleCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::Ref<platform::RectTransform> _absorb_CenterPoint;

    // Makes the coordinate helper (once) and fills the pool to `_particleCount`.
    void Init();
    // Flies `count` icons (with `iconSprite` and `iconSize` when a sprite is given) from `spreadPoint`'s
    // position when given, else from the spread marker; nothing at all for a count of 0 or less.
    void Play(std::shared_ptr<const platform::Sprite> iconSprite, platform::Vector2 iconSize, int count,
              OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb, platform::Transform* spreadPoint);
    // The same with the icons' own sprites.
    void Play(int count, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb = {},
              platform::Transform* spreadPoint = nullptr);
    // Moves the spread marker to a world position (z of its anchored position 0).
    void SetSpreadPoint_FromUI(platform::Vector3 worldPosition);
    // Moves the absorb marker likewise.
    void SetAbsorbPoint_FromUI(platform::Vector3 worldPosition);
    // Stops every play (their callbacks never come) and parks every icon.
    void HideAllParticle();
    // Fired once per landed icon.
    platform::Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }

    void Start() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The flight: choose, burst, wait, absorb, report.
    platform::Routine Co_Play(std::shared_ptr<const platform::Sprite> sprite, platform::Vector2 size,
                              int count, OnPlayAbsorb onPlayAbsorb, OnFinishAbsorb onFinishAbsorb);
    platform::Routine Co_Spread(SpreadInfo info);
    platform::Routine Co_Absorb(platform::Ref<CurrencyParticle> particle, platform::Vector2 end,
                                float duration);
    // Takes up to `count` free icons for a play, growing the pool when allowed.
    std::vector<SpreadInfo> Choose(int count, const std::shared_ptr<const platform::Sprite>& sprite,
                                   platform::Vector2 size, float& maxSpread, float& minDist, float& maxDist);
    // Instantiates `n` parked icons at the end of the pool.
    void Generate(int n);
    // The centre of `target`'s rectangle in the effector's anchored space.
    platform::Vector2 Calc_WorldToAnchoredPos(const platform::RectTransform* target);
    static void MoveMarker(platform::RectTransform* marker, platform::Vector3 worldPosition);

    int _lastUsedPartialIndex = 0;
    platform::Ref<platform::RectTransform> _rtf;
    platform::Ref<platform::RectTransform> _calcSupportRTF;
    platform::Event<> _onAbsorbPartial;
};

}  // namespace Orrivane::UI
