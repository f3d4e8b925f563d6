#pragma once

#include <memory>

#include "framework/ui/imagetext/BaseObjectPool.h"
#include "framework/ui/imagetext/CharacterType.h"
#include "framework/ui/imagetext/ImageTextModuleOnCanvas.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/widgets/Sprite.h"

namespace Orrivane::UI {

// The glyphs of one character of one theme, each set up with the character, its pivot and its sprite.
class ImageTextPool : public BaseObjectPool<ImageTextModuleOnCanvas, CharacterType> {
public:
    // Sets up every glyph made at Init.
    void OnInit() override;
    // A glyph made when all were out gets the same set-up, so that it shows its character too.
    void OnGrow(ImageTextModuleOnCanvas& glyph) override;

    void SetSprite(std::shared_ptr<const platform::Sprite> sprite) { _targetSprite = std::move(sprite); }
    const std::shared_ptr<const platform::Sprite>& GetSprite() const { return _targetSprite; }
    void SetPivot(platform::Vector2 pivot) { _pivot = pivot; }

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The character, pivot, Init and sprite of one glyph.
    void SetUp(ImageTextModuleOnCanvas& glyph) const;

    std::shared_ptr<const platform::Sprite> _targetSprite;
    platform::Vector2 _pivot = platform::Vector2::zero();
};

}  // namespace Orrivane::UI
