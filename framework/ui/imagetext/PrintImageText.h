#pragma once

#include <vector>

#include "framework/ui/imagetext/CharacterType.h"
#include "framework/ui/imagetext/ImageTextManager.h"
#include "framework/ui/imagetext/ImageTextModuleOnCanvas.h"
#include "framework/ui/imagetext/ImageTextTheme.h"
#include "framework/ui/imagetext/ImageTextThemeData.h"
#include "framework/util/BehaviourBase.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/RectOffset.h"
#include "platform/ui/text/TextAnchor.h"
#include "platform/ui/widgets/CanvasGroup.h"

namespace Orrivane::UI {

// Prints numbers on a canvas with one sprite per character, laid out in a row: from the shared glyph
// pools, or from pools of its own when the settings ask for them. The row is built at its first frame.
class PrintImageText : public Util::BehaviourBase {
public:
    // The look; Theme01 to Theme03.
    ImageTextTheme _theme = ImageTextTheme::None;
    // A comma between thousands.
    bool _needComma = false;
    // A plus or minus before the number.
    bool _needSign = false;
    // Glyph sizes from the settings rather than `_fontSize`.
    bool _usingImageTextSettingFontSize = false;
    platform::Vector2 _fontSize = platform::Vector2::zero();
    float _spacing = 0.0f;
    platform::RectOffset _paddingOffset;
    platform::TextAnchor _align = platform::TextAnchor::MiddleCenter;
    // Where its own pools are, when it has them.
    platform::Ref<platform::Transform> _parentOfPools;

    // Builds the row and chooses the pools, once; outside a canvas logs and stays unbuilt.
    void Init();
    // Prints `damage`.
    void PrintText(int damage);
    // Prints `damage` with two fraction digits.
    void PrintText(float damage);
    // Gives every shown glyph back to its pool.
    void HideText();
    // Alpha of the row.
    void ChangeAlpha(float alpha);
    // Colour of every shown glyph.
    void ChangeColor(platform::Color color);
    // The size of character `index`.
    platform::Vector2 GetFontSize(CharacterType index) const;
    // The glyphs shown, left to right.
    const std::vector<platform::Ref<ImageTextModuleOnCanvas>>& Shown() const { return _list; }

    void Start() override { Init(); }
    void OnDestroy() override { Release(); }
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Lays `characters` out after the sign of `value`.
    void Print(const std::vector<CharacterType>& characters, float value);
    // Takes one glyph for the current theme under the row and appends it, sized.
    void Append(CharacterType index);
    // Makes the row object with its layout group, size fitter and canvas group.
    void BuildRow();
    // Fills the own tables from the pools under `_parentOfPools`, making them when missing.
    void InitInnerTables();
    // Makes "ParentOfPools" with the own pools of the printer's theme, not yet Init'ed.
    void CreateOwnPools();
    // The settings entry of `_theme`, or an empty one.
    static ImageTextThemeData ThemeData(ImageTextTheme theme);
    // Gives its glyphs back, releases its own pools and forgets everything.
    void Release();

    bool _isInit = false;
    bool innerPools_ = false;
    platform::Ref<platform::Transform> _parent;
    ImageTextThemeData _currentThemeData;
    platform::Ref<platform::HorizontalLayoutGroup> _horizontalLayoutGroup;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    std::vector<platform::Ref<ImageTextModuleOnCanvas>> _list;
    ImageTextTheme _currentTheme = ImageTextTheme::None;
    ImageTextManager::PoolTable _themePoolTable;
    ImageTextManager::SpriteTable _themeSpriteTable;
};

}  // namespace Orrivane::UI
