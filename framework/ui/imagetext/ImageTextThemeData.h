#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/imagetext/ImageMetaData.h"
#include "framework/ui/imagetext/ImageTextTheme.h"

namespace Orrivane::UI {

// The characters of one theme, by character index (14 for the full set).
struct ImageTextThemeData {
    ImageTextTheme _theme = ImageTextTheme::None;
    std::vector<ImageMetaData> _characterImageMetaDatas;

    ImageTextTheme Theme() const { return _theme; }
    // The sprite path of character `index`, or empty beyond the list.
    std::string GetProperPath(int index) const;
    // The sprite of character `index`, or none beyond the list.
    std::shared_ptr<const platform::Sprite> GetProperSprite(int index) const;
    // The pivot of character `index`, (0.5, 0) beyond the list.
    platform::Vector2 GetProperPivot(int index) const;
    // The size of character `index`, (100, 100) beyond the list.
    platform::Vector2 GetProperSize(int index) const;
    // How many characters the theme lists.
    int GetImagePathCounts() const { return static_cast<int>(_characterImageMetaDatas.size()); }

    void Serialize(platform::FieldVisitor& visitor);

private:
    // Character `index`, or the defaults of a character beyond the list.
    const ImageMetaData& At(int index) const;
};

}  // namespace Orrivane::UI
