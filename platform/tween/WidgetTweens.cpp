/*
 * Builds tweens that animate one property of a widget, or of a renderer's material, by giving
 * Tweens a getter and a setter. All but the graphic's fade go through Drive, whose lambdas receive
 * the live widget and so need no check of their own. Both routes hold the widget by Ref, read a
 * default value and write nothing once it is gone, and make it the tween's target.
 */
#include "platform/tween/WidgetTweens.h"

#include "platform/render/renderers/Renderer.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Graphic.h"
#include "platform/ui/widgets/Image.h"

namespace platform {

Tween WidgetTweens::DOFade(CanvasGroup& group, float to, float duration) {
    return Drive<float>(
        group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.set_alpha(a); }, to,
        duration);
}

Tween WidgetTweens::DOFade(Graphic& graphic, float to, float duration) {
    const Ref<Graphic> ref(&graphic);
    Tween tween = Tweens::ToAlpha([ref] { return ref ? ref->color() : Color(); },
                                  [ref](const Color& color) {
                                      if (ref)
                                          ref->set_color(color);
                                  },
                                  to, duration);
    // ToAlpha takes no target, so it is set here; without it Tweens::Kill(graphic) would not find
    // this tween.
    tween.SetTarget(&graphic);
    return tween;
}

Tween WidgetTweens::DOColor(Graphic& graphic, Color to, float duration) {
    return Drive<Color>(
        graphic, [](Graphic& g) { return g.color(); }, [](Graphic& g, const Color& c) { g.set_color(c); }, to,
        duration);
}

Tween WidgetTweens::DOFillAmount(Image& image, float to, float duration) {
    return Drive<float>(
        image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float f) { i.set_fillAmount(f); }, to,
        duration);
}

Tween WidgetTweens::DOAnchorPos(RectTransform& rect, Vector2 to, float duration) {
    return Drive<Vector2>(
        rect, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& p) { r.set_anchoredPosition(p); }, to, duration);
}

Tween WidgetTweens::DOColor(Renderer& renderer, Color to, float duration, const std::string& property) {
    // The lambdas copy the property name because the tween calls them after this function has
    // returned, when a string made from the default argument no longer exists.
    return Drive<Color>(
        renderer,
        [property](Renderer& r) {
            // Fetched on each read and write, not kept; with no material the read gives Color().
            const auto material = r.material();
            return material ? material->GetColor(property) : Color();
        },
        [property](Renderer& r, const Color& c) {
            if (const auto material = r.material())
                material->SetColor(property, c);
        },
        to, duration);
}

}  // namespace platform
