#pragma once

#include "framework/ui/loading/ScreenInfo.h"
#include "framework/ui/loading/SimpleLoadingSettings.h"
#include "framework/ui/popup/PendingDirecting.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/routines/RoutineHandle.h"

namespace Orrivane::Util {

// The loading overlay's view: the full-screen form fades in and out with one pending callback, which
// always runs once (at the end of its fade, or when the opposite call interrupts it); the small form shows
// at once with its icon moving. The two never show together: the full screen hides the small form, and
// the small form stays away while the full screen is up.
class SimpleLoadingView : public platform::Behaviour {
public:
    // Called when a full-screen fade is over.
    using DoneCallback = UI::PendingDirecting::DoneCallback;

    // The full-screen form's parts.
    ScreenInfo _fullOfScreen;
    // The small form's parts.
    ScreenInfo _partsOfScreen;

    // Applies `settings` to both forms and hides them; the settings must outlive the view.
    void Init(const SimpleLoadingSettings& settings);
    // Fades the full screen in (hiding the small form); `done` at once when it is up already.
    void ShowFullOfScreen(DoneCallback done);
    // Fades the full screen out; `done` at once when it is not up.
    void HideFullOfScreen(DoneCallback done);
    // Shows the small form, unless it or the full screen is up.
    void ShowPartsOfScreen();
    // Hides the small form, unless the full screen is up.
    void HidePartsOfScreen();
    // Whether the full screen was last asked to show.
    bool IsVisibleFullOfScreen() const { return isVisibleFullOfScreen_; }
    // Whether the small form shows.
    bool IsVisiblePartsOfScreen() const { return isVisiblePartsOfScreen_; }
    // The small form's icon angle about z, in degrees within (-360, 0].
    float IconAngle() const { return _rotZ_partsOfScreenIcon; }

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The full-screen fade-in and fade-out times of the settings, 0.25 s without the group.
    float Duration(bool isShow) const;
    // Fades the full screen towards shown or hidden; a duration of 0 or less finishes at once.
    void StartFade(bool isShow, float duration);
    // The frames of a fade from the current alpha.
    platform::Routine Co_ChangeFullScreenAlpha(bool isShow, float duration);
    // Writes the end alpha, forgets the fade, deactivates a hidden form and calls the pending callback.
    void FinishFade(bool isShow);
    // Starts the icon's motion of the settings' style.
    void StartIconDirecting();
    // Turns the icon clockwise at the settings' speed, for as long as the form shows.
    platform::Routine Co_PartsOfScreenIconDirecting_Rotation();
    // The heartbeat style has no motion yet: it ends after one frame.
    platform::Routine Co_PartsOfScreenIconDirecting_HeartBeat();
    // Logs the parts a form's template lacks.
    void ReportMissingParts(const ScreenInfo& info, const char* form) const;

    platform::Ref<const SimpleLoadingSettings> _settings;
    // The full-screen fade and its pending callback.
    UI::PendingDirecting _coFullOfScreen;
    platform::RoutineHandle _coPartsOfScreen;
    float _rotZ_partsOfScreenIcon = 0.0f;
    bool isVisibleFullOfScreen_ = false;
    bool isVisiblePartsOfScreen_ = false;
};

}  // namespace Orrivane::Util
