#pragma once

#include <memory>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Sprite.h"

namespace Orrivane::UI {

// One flying currency icon of an effector's pool: used from being chosen until it lands, parked off-screen
// and invisible otherwise.
class CurrencyParticle : public platform::Behaviour {
public:
    // Where a parked icon waits, far off the canvas.
    static constexpr float PARKED_X = 100000.0f;

    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::Image> _icon;
    platform::Ref<platform::CanvasGroup> _group;

    std::shared_ptr<const platform::Sprite> IconSprite() const;
    void set_IconSprite(std::shared_ptr<const platform::Sprite> sprite);
    platform::Vector2 SizeDelta() const;
    void set_SizeDelta(platform::Vector2 size);
    platform::Vector2 AnchoredPosition() const;
    void set_AnchoredPosition(platform::Vector2 position);
    platform::Vector3 LocalScale() const;
    void set_LocalScale(platform::Vector3 scale);
    // Read back within 0 to 1.
    float Alpha() const;
    void set_Alpha(float alpha);
    bool IsUsed() const { return _isUsed; }
    // Marks the icon taken by a play.
    void Use() { _isUsed = true; }
    // Parks the icon and frees it.
    void Init();

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    bool _isUsed = false;
};

}  // namespace Orrivane::UI
