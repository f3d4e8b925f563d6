/*
 * Passes an icon's look and placement through to its rect transform, image and canvas group, and
 * parks it through the same setters. A missing reference is tolerated: reads then give null or
 * zero, and writes do nothing. Besides those references the icon holds just its used flag, which
 * Init clears.
 */
#include "framework/ui/currency/CurrencyParticle.h"

#include <utility>

#include "platform/core/objects/FieldIO.h"
#include "platform/runtime/maths/Mathf.h"

namespace Orrivane::UI {

std::shared_ptr<const platform::Sprite> CurrencyParticle::IconSprite() const {
    return _icon ? _icon->sprite() : nullptr;
}

void CurrencyParticle::set_IconSprite(std::shared_ptr<const platform::Sprite> sprite) {
    if (_icon) {
        _icon->set_sprite(std::move(sprite));
    }
}

platform::Vector2 CurrencyParticle::SizeDelta() const {
    return _rectTransform ? _rectTransform->sizeDelta() : platform::Vector2::zero();
}

void CurrencyParticle::set_SizeDelta(platform::Vector2 size) {
    if (_rectTransform) {
        _rectTransform->set_sizeDelta(size);
    }
}

platform::Vector2 CurrencyParticle::AnchoredPosition() const {
    return _rectTransform ? _rectTransform->anchoredPosition() : platform::Vector2::zero();
}

void CurrencyParticle::set_AnchoredPosition(platform::Vector2 position) {
    if (_rectTransform) {
        _rectTransform->set_anchoredPosition(position);
    }
}

platform::Vector3 CurrencyParticle::LocalScale() const {
    return _rectTransform ? _rectTransform->transform().localScale() : platform::Vector3::zero();
}

void CurrencyParticle::set_LocalScale(platform::Vector3 scale) {
    if (_rectTransform) {
        _rectTransform->transform().set_localScale(scale);
    }
}

float CurrencyParticle::Alpha() const {
    // Clamped on reading only, as set_Alpha passes its value on as given: a group alpha of 1.5
    // reads as 1.
    return _group ? platform::Mathf::Clamp01(_group->alpha()) : 0.0f;
}

void CurrencyParticle::set_Alpha(float alpha) {
    if (_group) {
        _group->set_alpha(alpha);
    }
}

// Sprite and size stay as they were, so the next user inherits them unless it sets its own.
void CurrencyParticle::Init() {
    set_AnchoredPosition(platform::Vector2(PARKED_X, 0.0f));
    set_LocalScale(platform::Vector3::one());
    set_Alpha(0.0f);
    _isUsed = false;
}

// The used flag is not visited, so it is not part of the serialized fields.
void CurrencyParticle::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_rectTransform", _rectTransform);
    visitor.Field("_icon", _icon);
    visitor.Field("_group", _group);
}

}  // namespace Orrivane::UI
