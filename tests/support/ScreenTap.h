#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/input/Input.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Button.h"

namespace testing_support {

// Where the player's finger lands on `widget`: the middle of its rectangle on the screen, or (-1, -1) when
// it has no rectangle.
inline platform::Vector2 ScreenPoint(const platform::Component& widget) {
    const auto* rect = widget.gameObject().GetComponent<platform::RectTransform>();
    if (rect == nullptr) {
        return {-1.0f, -1.0f};
    }
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
}

// The front thing shown at `point` that catches a finger, or null when nothing there does.
inline platform::GameObject* FrontAt(platform::Vector2 point) {
    const std::vector<platform::RaycastResult> hits = platform::GraphicRaycaster::RaycastAll(point);
    return hits.empty() || !hits.front().isValid() ? nullptr : hits.front().gameObject.Get();
}

// What a finger put down at `point` presses: the first object upward from the front thing shown there that
// takes a tap, or null when nothing there does.
inline platform::GameObject* PressedAt(platform::Vector2 point) {
    return platform::ExecuteEvents::GetEventHandler<platform::IPointerClickHandler>(FrontAt(point));
}

// The player puts a finger down at `point` and lifts it again.
inline void Tap(platform::Engine& engine, platform::Vector2 point) {
    platform::Input::PointerDown(point);
    engine.RunFrames(2);
    platform::Input::PointerUp(point);
    engine.RunFrames(2);
}

// Why a finger cannot press `button`, as the player sees it; empty when it can.
inline std::string WhyNotTappable(const platform::Button& button) {
    if (!button.isActiveAndEnabled()) {
        return button.gameObject().name() + " is hidden";
    }
    if (!button.IsInteractable()) {
        return button.gameObject().name() + " does not take taps";
    }
    const platform::Vector2 point = ScreenPoint(button);
    if (PressedAt(point) == &button.gameObject()) {
        return "";
    }
    const platform::GameObject* front = FrontAt(point);
    const std::string at = "(" + std::to_string(static_cast<int>(point.x)) + ", " +
                           std::to_string(static_cast<int>(point.y)) + ")";
    return button.gameObject().name() + " at " + at + " lies under " +
           (front != nullptr ? front->name() : std::string("nothing the finger can touch"));
}

// Whether a finger put down on `button` where it shows would press it: it answers taps and nothing else
// lies over its middle.
inline bool CanTap(const platform::Button& button) {
    return WhyNotTappable(button).empty();
}

// The player taps `button` at its place on the screen. False, with nothing tapped, when their finger could
// not press it: another window lies over it, it is hidden or it does not answer taps.
inline bool TapButton(platform::Engine& engine, const platform::Button& button) {
    if (!CanTap(button)) {
        return false;
    }
    Tap(engine, ScreenPoint(button));
    return true;
}

// Among the buttons open windows ask for (nulls for closed ones), the one a player taps first: the first a
// finger can press now (a window over another is closed first), else the first asked; null when none is.
inline platform::Button* FirstToTap(const std::vector<platform::Button*>& asked) {
    platform::Button* first = nullptr;
    for (platform::Button* button : asked) {
        if (button != nullptr && CanTap(*button)) {
            return button;
        }
        first = first != nullptr ? first : button;
    }
    return first;
}

// The player waits up to `maxFrames` for `button` to take their finger (a popup's buttons answer a moment
// after it opens) and taps it. False, with nothing tapped, when it stayed covered, hidden or dead to taps;
// true also when it went away on its own meanwhile.
inline bool TapButtonWhenReady(platform::Engine& engine, platform::Button& button, int maxFrames) {
    const platform::Ref<platform::Button> held(&button);
    if (!engine.RunUntil(maxFrames, [&held] { return !held || CanTap(*held); })) {
        return false;
    }
    return !held || TapButton(engine, *held);
}

// The player taps `button` as `TapButtonWhenReady` does, waiting two seconds unless told. When their finger
// could not press it (or there was no such button), says why on the error stream, which a whole-game run in
// its own process still shows, and answers false.
inline bool TapOrSayWhy(platform::Engine& engine, platform::Button* button, int maxFrames = 120) {
    if (button == nullptr) {
        std::fprintf(stderr, "a button the player looked for is not there\n");
        return false;
    }
    const platform::Ref<platform::Button> held(button);
    if (TapButtonWhenReady(engine, *button, maxFrames)) {
        return true;
    }
    std::fprintf(stderr, "the player's finger cannot press a button: %s\n",
                 held ? WhyNotTappable(*held).c_str() : "it went away");
    return false;
}

}  // namespace testing_support
