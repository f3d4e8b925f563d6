/*
 * Controls one pooled character image through its life: the pool configures it with a character
 * type, pivot, Init and sprite, a printer then parents and sizes it, and ReturnToPool hands it
 * back. OnGenerate stores the parent it was made under, which OnReturn uses to take it out of the
 * printer's row.
 */
#include "framework/ui/imagetext/ImageTextModuleOnCanvas.h"

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"

namespace Orrivane::UI {

void ImageTextModuleOnCanvas::Init() {
    _rtf = &platform::RectTransform::Of(gameObject());
    if (!_punctuationControlModule) {
        return;
    }
    _punctuationControlModule->Init();
    // Reads the type and pivot, so both must be set before Init. Comma and period ignore the
    // theme's pivot: given (0.5, 0), a digit uses it while a comma still gets (0.5, 0.5).
    const bool punctuation =
        _characterType == CharacterType::Comma || _characterType == CharacterType::Period;
    _punctuationControlModule->SetPivot(punctuation ? platform::Vector2(0.5f, 0.5f) : _pivot);
}

void ImageTextModuleOnCanvas::SetSpriteToImage(const std::shared_ptr<const platform::Sprite>& sprite) {
    if (_imageText) {
        _imageText->set_sprite(sprite);
    }
    if (sprite != nullptr) {
        gameObject().set_name(sprite->name());
    }
}

void ImageTextModuleOnCanvas::SetImageSize(platform::Vector2 size) {
    if (_rtf) {
        _rtf->set_sizeDelta(size);
    }
    if (_punctuationControlModule) {
        _punctuationControlModule->SetSize(size);
    }
}

void ImageTextModuleOnCanvas::SetParent(platform::Transform* parent) {
    transform().SetParent(parent, false);
    transform().set_localScale(platform::Vector3::one());
}

void ImageTextModuleOnCanvas::SetColor(platform::Color color) {
    if (_imageText) {
        _imageText->set_color(color);
    }
}

void ImageTextModuleOnCanvas::ReturnToPool() {
    // Null before a pool has claimed the glyph and again after OnTerminate; the call then does
    // nothing.
    if (ownPool_ != nullptr) {
        ownPool_->Return(this);
    }
}

void ImageTextModuleOnCanvas::OnGenerate() {
    _initParent = transform().parent();
}

void ImageTextModuleOnCanvas::OnGet() {
    gameObject().SetActive(true);
}

void ImageTextModuleOnCanvas::OnReturn() {
    if (_initParent) {
        transform().SetParent(_initParent.Get(), false);
    }
}

void ImageTextModuleOnCanvas::OnTerminate() {
    _imageText.Reset();
    _initParent.Reset();
    _rtf.Reset();
    _punctuationControlModule.Reset();
    ownPool_ = nullptr;
}

void ImageTextModuleOnCanvas::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_imageText", _imageText);
    visitor.Field("_punctuationControlModule", _punctuationControlModule);
}

}  // namespace Orrivane::UI
