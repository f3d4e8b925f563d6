/*
 * Turns a number into a row of pooled glyphs. Init builds the row under the printer and picks
 * shared or own pools; PrintText then converts the value to character indexes, and Print returns
 * the old glyphs before Append takes, sizes and records each new one. Own pools are found by
 * walking the hierarchy below _parentOfPools, where a ThemeModule marks each theme's object.
 * Printing before Init has succeeded only logs an error.
 */
#include "framework/ui/imagetext/PrintImageText.h"

#include "framework/ui/imagetext/ImageTextDigits.h"
#include "framework/ui/imagetext/ImageTextPool.h"
#include "framework/ui/imagetext/ImageTextSetting.h"
#include "framework/ui/imagetext/ThemeModule.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/GameObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/RectTransform.h"

namespace Orrivane::UI {

namespace {

// Every ImageTextPool below `root`, depth first in hierarchy order.
void CollectPools(platform::Transform& root, std::vector<ImageTextPool*>& pools) {
    // A parent is added before its descendants and siblings keep their order. InitInnerTables
    // relies on this, as a pool's place in the result becomes its character index.
    for (platform::Transform* child : root.children()) {
        if (auto* pool = child->gameObject().GetComponent<ImageTextPool>()) {
            pools.push_back(pool);
        }
        CollectPools(*child, pools);
    }
}

}  // namespace

void PrintImageText::Init() {
    if (_isInit) {
        return;
    }
    // Returning here leaves _isInit false, so Init can be called again once the printer is under a
    // canvas.
    if (gameObject().GetComponentInParent<platform::Canvas>(true) == nullptr) {
        platform::Log::Error("There is No Parent Canvas, please do canvas setting.");
        return;
    }
    BuildRow();
    // Read once and kept, so the source of the glyphs does not change between prints.
    innerPools_ = ImageTextSetting::SetInnerObjectPool();
    if (innerPools_) {
        InitInnerTables();
    }
    _currentTheme = _theme;
    _currentThemeData = ThemeData(_theme);
    _isInit = true;
}

void PrintImageText::PrintText(int damage) {
    // The float is used only for the sign, so rounding of large integers does not reach the
    // digits.
    Print(ImageTextDigits::Of(static_cast<std::int64_t>(damage), _needComma), static_cast<float>(damage));
}

void PrintImageText::PrintText(float damage) {
    Print(ImageTextDigits::Of(damage, _needComma), damage);
}

void PrintImageText::HideText() {
    for (const auto& glyph : _list) {
        if (glyph) {
            glyph->ReturnToPool();
        }
    }
    _list.clear();
}

void PrintImageText::ChangeAlpha(float alpha) {
    if (_canvasGroup) {
        _canvasGroup->set_alpha(alpha);
    }
}

void PrintImageText::ChangeColor(platform::Color color) {
    // Reaches only the glyphs in the row now; Print sets no colour on those it adds later.
    for (const auto& glyph : _list) {
        if (glyph) {
            glyph->SetColor(color);
        }
    }
}

platform::Vector2 PrintImageText::GetFontSize(CharacterType index) const {
    return _usingImageTextSettingFontSize ? _currentThemeData.GetProperSize(static_cast<int>(index))
                                          : _fontSize;
}

void PrintImageText::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_theme", _theme);
    visitor.Field("_needComma", _needComma);
    visitor.Field("_needSign", _needSign);
    visitor.Field("_usingImageTextSettingFontSize", _usingImageTextSettingFontSize);
    visitor.Field("_fontSize", _fontSize);
    visitor.Field("_spacing", _spacing);
    visitor.Field("_paddingOffset", _paddingOffset);
    visitor.Field("_align", _align);
    visitor.Field("_parentOfPools", _parentOfPools);
}

void PrintImageText::Print(const std::vector<CharacterType>& characters, float value) {
    if (!_isInit) {
        platform::Log::Error("no init complete");
        return;
    }
    if (_theme == ImageTextTheme::None) {
        platform::Log::Error("Please, Set 'Image Text Theme'");
        return;
    }
    // Returned before any new glyph is taken, so the pools can hand the same ones out again.
    HideText();
    // _theme is public and may change between prints. The cached entry is refreshed here, before
    // Append and GetFontSize use it.
    if (_theme != _currentTheme) {
        _currentTheme = _theme;
        _currentThemeData = ThemeData(_theme);
    }
    if (_horizontalLayoutGroup) {
        _horizontalLayoutGroup->set_childAlignment(_align);
        _horizontalLayoutGroup->set_spacing(_spacing);
    }
    if (_needSign) {
        // Zero counts as positive: 0 and 5 get Plus, -5 gets Minus.
        Append(value >= 0.0f ? CharacterType::Plus : CharacterType::Minus);
    }
    for (const CharacterType index : characters) {
        Append(index);
    }
}

void PrintImageText::Append(CharacterType index) {
    ImageTextModuleOnCanvas* glyph =
        innerPools_
            ? ImageTextManager::TakeGlyph(_themePoolTable, _currentTheme, index, _parent.Get())
            : ImageTextManager::Instance().GetImageTextFromObjectPool(_currentTheme, index, _parent.Get());
    // A character without a glyph is left out and the rest of the number still prints.
    if (glyph == nullptr) {
        return;
    }
    glyph->SetImageSize(GetFontSize(index));
    _list.emplace_back(glyph);
}

void PrintImageText::BuildRow() {
    platform::GameObject* row = platform::GameObject::Create("Parent");
    row->transform().SetParent(&transform(), false);
    platform::RectTransform& rect = platform::RectTransform::Of(*row);
    rect.set_anchoredPosition(platform::Vector2::zero());
    rect.set_sizeDelta(platform::Vector2(1000.0f, 200.0f));
    row->transform().set_localScale(platform::Vector3::one());
    auto* layout = row->AddComponent<platform::HorizontalLayoutGroup>();
    layout->set_padding(_paddingOffset);
    layout->set_spacing(_spacing);
    layout->set_childAlignment(_align);
    // Width and height control are off so that the sizes Append gives the glyphs are kept.
    layout->set_childControlWidth(false);
    layout->set_childControlHeight(false);
    layout->set_childForceExpandWidth(false);
    layout->set_childForceExpandHeight(false);
    row->AddComponent<platform::ContentSizeFitter>()->set_horizontalFit(
        platform::ContentSizeFitter::FitMode::Unconstrained);
    auto* group = row->AddComponent<platform::CanvasGroup>();
    // The numbers are display only and must not take pointer input from what lies behind them.
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
    _parent = &row->transform();
    _horizontalLayoutGroup = layout;
    _canvasGroup = group;
}

void PrintImageText::InitInnerTables() {
    if (!_parentOfPools) {
        CreateOwnPools();
    }
    // Still empty when CreateOwnPools refused a printer whose theme is None.
    if (!_parentOfPools) {
        return;
    }
    for (platform::Transform* child : _parentOfPools->children()) {
        const auto* module = child->gameObject().GetComponent<ThemeModule>();
        if (module == nullptr) {
            continue;
        }
        std::vector<ImageTextPool*> pools;
        CollectPools(*child, pools);
        // Pools go in by hierarchy order, not by their stored type: the first one found under the
        // theme object answers for index 0, the second for index 1.
        auto& themePools = _themePoolTable[module->Theme()];
        auto& themeSprites = _themeSpriteTable[module->Theme()];
        for (ImageTextPool* pool : pools) {
            // Covers pools that were already in the hierarchy as well as those CreateOwnPools has
            // just made without Init.
            pool->Init();
            themePools.emplace_back(pool);
            themeSprites.push_back(pool->GetSprite());
        }
    }
    const ImageTextThemeData data = ThemeData(_theme);
    // Applies when the holder exists but has no pools for the printer's theme. These are built
    // after the loop above, so they are Init'ed and entered in the tables directly.
    if (!_themePoolTable.contains(_theme) && data.Theme() != ImageTextTheme::None) {
        ImageTextManager::BuildThemePools(data, *_parentOfPools, true, true, _themePoolTable,
                                          _themeSpriteTable);
    }
}

void PrintImageText::CreateOwnPools() {
    if (_theme == ImageTextTheme::None) {
        platform::Log::Error("Theme is None");
        return;
    }
    platform::Transform* holder = transform().Find("ParentOfPools");
    if (holder == nullptr) {
        platform::GameObject* created = platform::GameObject::Create("ParentOfPools");
        created->transform().SetParent(&transform(), false);
        holder = &created->transform();
    }
    // Set before the checks below, so that even on an early return InitInnerTables can read the
    // pools already under the holder.
    _parentOfPools = holder;
    for (platform::Transform* child : holder->children()) {
        const auto* module = child->gameObject().GetComponent<ThemeModule>();
        if (module != nullptr && module->Theme() == _theme) {
            platform::Log::Error("Aleay created theme pool : " + ImageTextManager::ThemeName(_theme));
            return;
        }
    }
    const ImageTextThemeData data = ThemeData(_theme);
    if (data.Theme() == ImageTextTheme::None) {
        return;
    }
    // The pools are read back from the hierarchy by InitInnerTables, which Inits them.
    ImageTextManager::PoolTable unusedPools;
    ImageTextManager::SpriteTable unusedSprites;
    // Marked, because InitInnerTables skips children that have no ThemeModule.
    ImageTextManager::BuildThemePools(data, *holder, true, false, unusedPools, unusedSprites);
}

ImageTextThemeData PrintImageText::ThemeData(ImageTextTheme theme) {
    const std::vector<ImageTextThemeData>& datas = ImageTextSetting::ImageTextThemeDatas();
    // Theme02 has value 2 and reads entry 1; None gives -1 and so an empty entry, whose theme is
    // None.
    const int index = static_cast<int>(theme) - 1;
    return index >= 0 && index < static_cast<int>(datas.size()) ? datas[static_cast<std::size_t>(index)]
                                                                : ImageTextThemeData{};
}

void PrintImageText::Release() {
    // Shown glyphs hang under the row and would go with it; shared ones go back to their pools first.
    HideText();
    // Touches only the printer's own pools; with shared pools these tables are empty. It follows
    // HideText because glyphs are returned through their pool.
    ImageTextManager::ReleasePools(_themePoolTable, _themeSpriteTable);
    _list.clear();
    _parent.Reset();
    _horizontalLayoutGroup.Reset();
    _canvasGroup.Reset();
}

}  // namespace Orrivane::UI
