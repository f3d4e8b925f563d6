#pragma once

#include <SDL2/SDL.h>

namespace testing_support {

// A left-button mouse event at window pixel (x, y) (top-left origin): a press, a release, or a move with
// the button held.
inline SDL_Event MouseEvent(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

}  // namespace testing_support
