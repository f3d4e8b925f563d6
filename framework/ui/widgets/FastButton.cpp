/*
 * Raises the click event on pointer down, after the base button's own handling, and leaves the
 * full click empty so that one press cannot fire twice.
 */
#include "framework/ui/widgets/FastButton.h"

#include "platform/core/loop/Time.h"

namespace Orrivane::UI {

void FastButton::OnPointerDown(platform::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    const float now = platform::Time::realtimeSinceStartup();
    // An ignored press leaves sec alone: after one accepted at 10.0 s, a press at 10.25 is dropped
    // and one at 10.5 passes.
    if (!TakesInput() || now - sec < PRESS_SPACING) {
        return;
    }
    sec = now;
    onClick().Invoke();
}

void FastButton::OnPointerClick(platform::PointerEventData& /*eventData*/) {}

}  // namespace Orrivane::UI
