/*
 * Runs one toast as a coroutine. Show writes the label and starts Co_Show, which awaits Co_Move
 * for the rise-in, then a wait, then Co_Move for the rise-out; Co_Move hands each step to Place.
 * The handle _coShow ties the calls together, as Show stops the routine it holds and IsShowing
 * reads it. References are tested before use, so a toast lacking a part still keeps its timing and
 * calls back.
 */
#include "framework/ui/toast/SimpleToastMessageItemView.h"

#include <utility>

#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/maths/Mathf.h"

namespace Orrivane::Util::STM {

using platform::Vector2;

namespace {

// Where the toast rests in view, and where it leaves to.
constexpr Vector2 kShownPosition(0.0f, 50.0f);
constexpr Vector2 kGonePosition(0.0f, 120.0f);

}  // namespace

void SimpleToastMessageItemView::Init(const std::shared_ptr<const platform::Sprite>& bgSprite,
                                      platform::Color bgColor, const std::string& fontAsset,
                                      const std::string& fontMaterial) {
    if (_imageBg) {
        if (bgSprite != nullptr) {
            _imageBg->set_sprite(bgSprite);
        }
        _imageBg->set_color(bgColor);
    }
    SetFont(fontAsset, fontMaterial);
}

void SimpleToastMessageItemView::SetFont(const std::string& fontAsset, const std::string& fontMaterial) {
    if (_tmpMessage) {
        _tmpMessage->set_font(fontAsset);
        _tmpMessage->set_fontSharedMaterial(fontMaterial);
    }
}

void SimpleToastMessageItemView::Show(const std::string& message, DoneCallback done) {
    if (_tmpMessage) {
        _tmpMessage->set_text(message);
    }
    // Two routines left running would both write the position and alpha in the same frames.
    StopCoroutine(_coShow);
    _coShow = StartCoroutine(Co_Show(std::move(done)));
}

void SimpleToastMessageItemView::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_imageBg", _imageBg);
    visitor.Field("_tmpMessage", _tmpMessage);
    visitor.Field("_canvasGroup", _canvasGroup);
    visitor.Field("_curve", _curve);
    visitor.Field("_rtfSelf", _rtfSelf);
}

platform::Routine SimpleToastMessageItemView::Co_Show(DoneCallback done) {
    co_await Co_Move(Vector2::zero(), kShownPosition, true);
    co_await platform::WaitSeconds{HOLD_SECONDS};
    co_await Co_Move(kShownPosition, kGonePosition, false);
    // Idle before the callback, so that a toast the callback shows is not taken for this one.
    _coShow = {};
    if (done) {
        done();
    }
}

platform::Routine SimpleToastMessageItemView::Co_Move(Vector2 from, Vector2 to, bool fadeIn) {
    // With frames of 0.1 s, t takes 0, 0.1 and 0.2, so the last placement here has ratio 0.8; the
    // placement after the loop lands exactly on the end whatever the frame length.
    for (float t = 0.0f; t < MOVE_SECONDS; t += platform::Time::deltaTime()) {
        const float ratio = t / MOVE_SECONDS;
        // The curve shapes the position only, as alpha follows the plain ratio; the clamp keeps a
        // curve that overshoots from carrying the toast past either end.
        const float fraction = platform::Mathf::Clamp01(_curve.Evaluate(ratio));
        Place(from + (to - from) * fraction, fadeIn ? ratio : 1.0f - ratio);
        co_await platform::NextFrame{};
    }
    Place(to, fadeIn ? 1.0f : 0.0f);
}

void SimpleToastMessageItemView::Place(Vector2 position, float alpha) {
    if (_rtfSelf) {
        _rtfSelf->set_anchoredPosition(position);
    }
    if (_canvasGroup) {
        _canvasGroup->set_alpha(alpha);
    }
}

}  // namespace Orrivane::Util::STM
