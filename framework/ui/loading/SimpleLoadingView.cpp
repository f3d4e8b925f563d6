/*
 * Runs the two forms of the loading overlay as a small state machine on two visibility flags. Init
 * applies the settings and leaves both forms inactive. A full-screen call flips its flag,
 * interrupts the running fade, arms the new callback and starts a fade that ends in FinishFade,
 * whether it takes frames or none. The small form has no fade: it is switched on or off at once,
 * and a coroutine turns its icon in between.
 */
#include "framework/ui/loading/SimpleLoadingView.h"

#include <cmath>
#include <utility>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Time.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/routines/RoutineWaits.h"
#include "platform/runtime/maths/Quaternion.h"

namespace Orrivane::Util {

namespace {

// Seconds of a full-screen fade when the settings have no full-screen group.
constexpr float kDefaultFadeSeconds = 0.25f;

// The angle brought into (-360, 0], the range a clockwise turn stays in.
float WrapClockwise(float degrees) {
    // The remainder keeps the sign of its input, so -390 gives -30 directly, while 10 stays
    // positive and is moved down to -350.
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped > 0.0f ? wrapped - 360.0f : wrapped;
}

}  // namespace

void SimpleLoadingView::Init(const SimpleLoadingSettings& settings) {
    _settings = &settings;
    ReportMissingParts(_fullOfScreen, "_fullOfScreen");
    ReportMissingParts(_partsOfScreen, "_partsOfScreen");
    const SimpleLoadingSettings::FullOfScreen* full = settings.FullOfScreenInfo();
    if (_fullOfScreen.CanvasGroup) {
        // A fade starts from the current alpha, so the first fade-in needs this 0 to begin
        // invisible.
        _fullOfScreen.CanvasGroup->set_alpha(0.0f);
    }
    _fullOfScreen.SetActive(true);
    if (_fullOfScreen.Thumbnail) {
        // Without a sprite in the settings the picture's object is switched off, so the template's
        // own picture does not show.
        const bool hasThumbnail = full != nullptr && full->Thumbnail != nullptr;
        _fullOfScreen.Thumbnail->gameObject().SetActive(hasThumbnail);
        if (hasThumbnail) {
            _fullOfScreen.Thumbnail->set_sprite(full->Thumbnail);
        }
    }
    _fullOfScreen.SetActive(false);
    if (full != nullptr && _fullOfScreen.Dimd) {
        _fullOfScreen.Dimd->set_color(full->DimdColor);
    }
    const SimpleLoadingSettings::PartsOfScreen* parts = settings.PartsOfScreenInfo();
    _partsOfScreen.SetActive(true);
    if (parts != nullptr) {
        if (_partsOfScreen.Dimd) {
            _partsOfScreen.Dimd->set_color(parts->DimdColor);
        }
        if (parts->LoadingIcon != nullptr && _partsOfScreen.Thumbnail) {
            _partsOfScreen.Thumbnail->set_sprite(parts->LoadingIcon);
        }
    }
    _partsOfScreen.SetActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(DoneCallback done) {
    // This has to come before the full-screen flag is set, because HidePartsOfScreen returns early
    // while that flag is true.
    if (isVisiblePartsOfScreen_) {
        HidePartsOfScreen();
    }
    if (isVisibleFullOfScreen_) {
        if (done) {
            done();
        }
        return;
    }
    // The flag changes before the earlier fade is interrupted, so a callback run by the
    // interruption already sees the new state.
    isVisibleFullOfScreen_ = true;
    _coFullOfScreen.Interrupt(*this);
    _fullOfScreen.SetActive(true);
    // Armed before the fade starts, since a fade of zero length finishes inside StartFade and its
    // callback must be in place by then.
    _coFullOfScreen.Arm(std::move(done));
    StartFade(true, Duration(true));
}

void SimpleLoadingView::HideFullOfScreen(DoneCallback done) {
    if (!isVisibleFullOfScreen_) {
        if (done) {
            done();
        }
        return;
    }
    // The form stays active here; FinishFade deactivates it after the fade-out, which would
    // otherwise not be seen.
    isVisibleFullOfScreen_ = false;
    _coFullOfScreen.Interrupt(*this);
    _coFullOfScreen.Arm(std::move(done));
    StartFade(false, Duration(false));
}

void SimpleLoadingView::ShowPartsOfScreen() {
    if (isVisibleFullOfScreen_ || isVisiblePartsOfScreen_) {
        return;
    }
    isVisiblePartsOfScreen_ = true;
    _partsOfScreen.SetActive(true);
    // The last showing may have stopped at any angle, so the stored angle and the icon's transform
    // are reset together and the turn starts upright.
    _rotZ_partsOfScreenIcon = 0.0f;
    if (_partsOfScreen.ThumbnailRtf) {
        platform::Transform& icon = _partsOfScreen.ThumbnailRtf->transform();
        icon.set_localScale(platform::Vector3::one());
        icon.set_localRotation(platform::Quaternion::identity());
    }
    StartIconDirecting();
}

void SimpleLoadingView::HidePartsOfScreen() {
    if (isVisibleFullOfScreen_ || !isVisiblePartsOfScreen_) {
        return;
    }
    isVisiblePartsOfScreen_ = false;
    StopCoroutine(_coPartsOfScreen);
    _coPartsOfScreen = {};
    _partsOfScreen.SetActive(false);
}

void SimpleLoadingView::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_fullOfScreen", _fullOfScreen);
    visitor.Field("_partsOfScreen", _partsOfScreen);
}

float SimpleLoadingView::Duration(bool isShow) const {
    const SimpleLoadingSettings::FullOfScreen* full = _settings ? _settings->FullOfScreenInfo() : nullptr;
    if (full == nullptr) {
        return kDefaultFadeSeconds;
    }
    return isShow ? full->Duration_show : full->Duration_hide;
}

void SimpleLoadingView::StartFade(bool isShow, float duration) {
    // A fade that ends at once finishes here, so that its callback runs after the fade is forgotten.
    if (duration <= 0.0f) {
        FinishFade(isShow);
        return;
    }
    _coFullOfScreen.Start(*this, Co_ChangeFullScreenAlpha(isShow, duration));
}

platform::Routine SimpleLoadingView::Co_ChangeFullScreenAlpha(bool isShow, float duration) {
    if (isShow) {
        _fullOfScreen.SetActive(true);
    }
    // Starting from the current alpha avoids a jump when a fade is interrupted: hiding at 0.6 runs
    // from 0.6 down to 0, still over the full duration.
    const float begin = _fullOfScreen.CanvasGroup ? _fullOfScreen.CanvasGroup->alpha() : 0.0f;
    const float end = isShow ? 1.0f : 0.0f;
    // The loop writes values short of the end and leaves the exact end value to FinishFade. With a
    // duration of 0.25 and a start of 0, t = 0.1 gives an alpha of 0.4.
    for (float t = 0.0f; t < duration; t += platform::Time::deltaTime()) {
        if (_fullOfScreen.CanvasGroup) {
            _fullOfScreen.CanvasGroup->set_alpha(begin + t / duration * (end - begin));
        }
        co_await platform::NextFrame{};
    }
    FinishFade(isShow);
}

void SimpleLoadingView::FinishFade(bool isShow) {
    if (_fullOfScreen.CanvasGroup) {
        _fullOfScreen.CanvasGroup->set_alpha(isShow ? 1.0f : 0.0f);
    }
    if (!isShow) {
        _fullOfScreen.SetActive(false);
    }
    // This comes last because the pending callback may start another fade, whose alpha and active
    // state the lines above would then overwrite.
    _coFullOfScreen.Finish();
}

void SimpleLoadingView::StartIconDirecting() {
    const SimpleLoadingSettings::PartsOfScreen* parts = _settings ? _settings->PartsOfScreenInfo() : nullptr;
    // Without the group the icon stays still and no coroutine is started, so the handle remains
    // empty.
    if (parts == nullptr) {
        return;
    }
    switch (parts->DirectingStyle) {
        case EPartsOfScreenIconDirectingStyle::Rotation:
            _coPartsOfScreen = StartCoroutine(Co_PartsOfScreenIconDirecting_Rotation());
            break;
        case EPartsOfScreenIconDirectingStyle::HeartBeat:
            _coPartsOfScreen = StartCoroutine(Co_PartsOfScreenIconDirecting_HeartBeat());
            break;
    }
}

platform::Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_Rotation() {
    const SimpleLoadingSettings::PartsOfScreen* parts = _settings ? _settings->PartsOfScreenInfo() : nullptr;
    const float speed = parts != nullptr ? parts->DirectingSpeed : 1.0f;
    // The loop has no end of its own besides the icon being gone; HidePartsOfScreen stops it
    // through the handle.
    while (_partsOfScreen.ThumbnailRtf) {
        // At speed 1 a frame of 0.25 s adds -90 degrees, so -300 becomes -390 and wraps to -30.
        // Wrapping keeps the angle small however long the form shows.
        _rotZ_partsOfScreenIcon =
            WrapClockwise(_rotZ_partsOfScreenIcon + platform::Time::deltaTime() * speed * -360.0f);
        _partsOfScreen.ThumbnailRtf->transform().set_localRotation(
            platform::Quaternion::Euler(0.0f, 0.0f, _rotZ_partsOfScreenIcon));
        co_await platform::NextFrame{};
    }
}

platform::Routine SimpleLoadingView::Co_PartsOfScreenIconDirecting_HeartBeat() {
    co_await platform::NextFrame{};
}

void SimpleLoadingView::ReportMissingParts(const ScreenInfo& info, const char* form) const {
    // A missing part is logged but does not stop the setup, which is why the other methods test
    // the parts they touch.
    if (!info.IsComplete()) {
        platform::Log::Error(std::string("[SimpleLoadingView.Init] ") + form + " of " + gameObject().name() +
                             " lacks one of Self, CanvasGroup, Dimd, Thumbnail and ThumbnailRtf.");
    }
}

}  // namespace Orrivane::Util
