#pragma once

#include <string>

#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Renderer;

// Tweens of interface widgets and of a renderer's material colour. Each has its widget as target, so it
// dies quietly with the widget and Tweens::Kill(widget) finds it.
class WidgetTweens {
public:
    // The group's alpha.
    static Tween DOFade(CanvasGroup& group, float to, float duration);
    // A graphic's alpha (images, raw images, labels), keeping its red, green and blue.
    static Tween DOFade(Graphic& graphic, float to, float duration);
    // A graphic's whole colour.
    static Tween DOColor(Graphic& graphic, Color to, float duration);
    // An image's fill amount (0 to 1).
    static Tween DOFillAmount(Image& image, float to, float duration);
    // A rect transform's anchored position.
    static Tween DOAnchorPos(RectTransform& rect, Vector2 to, float duration);
    // A colour property ("_Color" unless told) of the renderer's own material instance; a renderer without
    // materials has nothing to tween.
    static Tween DOColor(Renderer& renderer, Color to, float duration,
                         const std::string& property = "_Color");

private:
    // A value of `widget` read and written through `get` and `set` while the widget lives.
    template <typename T, typename W, typename Get, typename Set>
    static Tween Drive(W& widget, Get get, Set set, T end, float duration) {
        const Ref<W> ref(&widget);
        Tween tween = Tweens::To<T>([ref, get] { return ref ? get(*ref) : T{}; },
                                    [ref, set](const T& value) {
                                        if (ref)
                                            set(*ref, value);
                                    },
                                    end, duration);
        tween.SetTarget(&widget);
        return tween;
    }
};

}  // namespace platform
