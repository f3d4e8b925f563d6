/*
 * Gives each glyph of a pool the same character, pivot and sprite, whether it was made at Init or
 * added later, by sending both cases through SetUp.
 */
#include "framework/ui/imagetext/ImageTextPool.h"

#include "platform/ui/widgets/SpriteFieldIO.h"

namespace Orrivane::UI {

void ImageTextPool::Serialize(platform::FieldVisitor& visitor) {
    BaseObjectPool::Serialize(visitor);
    visitor.Field("_targetSprite", _targetSprite);
    visitor.Field("_pivot", _pivot);
}

void ImageTextPool::OnInit() {
    for (const platform::Ref<ImageTextModuleOnCanvas>& glyph : Pool()->GetInactives()) {
        if (!glyph) {
            platform::Log::Error("ImageTextPool, OnInit(), current is null -> " + gameObject().name());
            continue;
        }
        SetUp(*glyph);
    }
}

void ImageTextPool::OnGrow(ImageTextModuleOnCanvas& glyph) {
    SetUp(glyph);
}

void ImageTextPool::SetUp(ImageTextModuleOnCanvas& glyph) const {
    // Type and pivot come before Init because the glyph's Init works out its inner pivot from
    // them.
    glyph.SetCharacterType(_enumType);
    glyph.SetPivot(_pivot);
    glyph.Init();
    glyph.SetSpriteToImage(_targetSprite);
}

}  // namespace Orrivane::UI
