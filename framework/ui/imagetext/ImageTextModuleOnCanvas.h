#pragma once

#include <memory>

#include "framework/ui/imagetext/CharacterType.h"
#include "framework/ui/imagetext/PunctuationControlModule.h"
#include "framework/util/IPoolBase.h"
#include "framework/util/IPoolObject.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/widgets/Image.h"

namespace Orrivane::UI {

// One glyph of a sprite-digit printer: an image of one character, kept in its character's pool while
// unused and moved under a printer's row while shown.
class ImageTextModuleOnCanvas : public platform::Behaviour, public Util::IPoolObject {
public:
    // The picture.
    platform::Ref<platform::Image> _imageText;
    // The inner rectangle that carries the picture (required).
    platform::Ref<PunctuationControlModule> _punctuationControlModule;

    // Caches its rectangle, sets up the punctuation module and pivots it for its character.
    void Init();
    // Shows `sprite` and names the glyph after it.
    void SetSpriteToImage(const std::shared_ptr<const platform::Sprite>& sprite);
    // Sizes the glyph and its inner rectangle.
    void SetImageSize(platform::Vector2 size);
    // Moves the glyph under `parent` at scale one.
    void SetParent(platform::Transform* parent);
    void SetCharacterType(CharacterType characterType) { _characterType = characterType; }
    CharacterType GetCharacterType() const { return _characterType; }
    void SetPivot(platform::Vector2 pivot) { _pivot = pivot; }
    void SetColor(platform::Color color);
    // Gives itself back to the pool that made it.
    void ReturnToPool();

    void set_OwnPool(Util::IPoolBase* pool) override { ownPool_ = pool; }
    Util::IPoolBase* OwnPool() const override { return ownPool_; }
    // Remembers where it was made, to go back there.
    void OnGenerate() override;
    void OnGet() override;
    void OnReturn() override;
    void OnTerminate() override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    CharacterType _characterType = CharacterType::None;
    platform::Ref<platform::Transform> _initParent;
    platform::Ref<platform::RectTransform> _rtf;
    platform::Vector2 _pivot = platform::Vector2::zero();
    Util::IPoolBase* ownPool_ = nullptr;
};

}  // namespace Orrivane::UI
