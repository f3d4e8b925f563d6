#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Sprite.h"

namespace Orrivane::Util::STM {

// The toast itself: it rises into view over a quarter second, holds for two seconds and rises away while it
// fades out. A new message restarts it from the rise-in; the replaced message's callback never runs.
class SimpleToastMessageItemView : public platform::Behaviour {
public:
    // Called once the toast has gone.
    using DoneCallback = std::function<void()>;

    // Seconds of the rise-in and of the rise-out.
    static constexpr float MOVE_SECONDS = 0.25f;
    // Seconds the toast holds in view.
    static constexpr float HOLD_SECONDS = 2.0f;

    // Background image.
    platform::Ref<platform::Image> _imageBg;
    // The message's label.
    platform::Ref<platform::TextMeshProUGUI> _tmpMessage;
    // The toast's alpha.
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    // Movement progress over normalised time, expected from 0 to 1.
    platform::AnimationCurve _curve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The toast's rectangle, moved by its anchored position.
    platform::Ref<platform::RectTransform> _rtfSelf;

    // The background sprite when one is given, the background colour and the label's font.
    void Init(const std::shared_ptr<const platform::Sprite>& bgSprite, platform::Color bgColor,
              const std::string& fontAsset, const std::string& fontMaterial);
    // Sets the label's font asset and material by name.
    void SetFont(const std::string& fontAsset, const std::string& fontMaterial);
    // Shows `message` from the rise-in; `done` (may be empty) runs once the toast has gone.
    void Show(const std::string& message, DoneCallback done);
    // Whether a toast is on its way.
    bool IsShowing() const { return _coShow.IsRunning(); }

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Rise in, hold, rise out, then `done`.
    platform::Routine Co_Show(DoneCallback done);
    // One rise from `from` to `to` over MOVE_SECONDS, fading in or out.
    platform::Routine Co_Move(platform::Vector2 from, platform::Vector2 to, bool fadeIn);
    // Places the toast at `position` with `alpha`.
    void Place(platform::Vector2 position, float alpha);

    platform::RoutineHandle _coShow;
};

}  // namespace Orrivane::Util::STM
