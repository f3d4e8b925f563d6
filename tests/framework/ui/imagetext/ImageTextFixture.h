#pragma once

#include <string>
#include <vector>

#include "framework/ui/imagetext/ImageTextManager.h"
#include "framework/ui/imagetext/ImageTextModuleOnCanvas.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace testing_support {

// The sprite-digit fixtures: one theme of 14 sprites named after their characters ("0" to "9", "comma",
// "period", "plus", "minus"), the glyph template (an image in a punctuation rectangle) and the settings
// asset "Orrivane/ImageText/ImageTextSetting" with that theme as Theme01.
class ImageTextFixture : public UiKitFixture {
protected:
    void SetUp() override {
        UiKitFixture::SetUp();
        std::string sprites;
        std::string characters;
        for (const std::string& name : Names()) {
            sprites +=
                std::string(sprites.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "size": [40, 60]})";
            characters += std::string(characters.empty() ? "" : ", ") +
                          R"({"_characterImagePaths": "ImageText/Theme01/)" + name + R"(", "_size": [)" +
                          (name == "comma" || name == "period" ? "20" : "40") + ", 60]}";
        }
        WriteAsset("Resources/ImageText/Theme01/sprites.json", R"({"sprites": [)" + sprites + "]}");
        themes = R"({"_theme": 1, "_characterImageMetaDatas": [)" + characters + "]}";
        WriteAsset("Resources/ImageText/Glyph.json", R"({"object": {"id": 1, "name": "Glyph", "components": [
            {"type": "platform.RectTransform"},
            {"type": "Orrivane.UI.ImageTextModuleOnCanvas",
             "fields": {"_imageText": {"ref": 2}, "_punctuationControlModule": {"ref": 2}}}],
            "children": [{"id": 2, "name": "Image", "components": [{"type": "platform.RectTransform"},
                {"type": "platform.Image"}, {"type": "Orrivane.UI.PunctuationControlModule"}]}]}})");
        WriteSettings(false);
    }
    void TearDown() override {
        Orrivane::UI::ImageTextManager::Instance().Release();
        UiKitFixture::TearDown();
    }
    // The settings with the shared pools, or with pools of each printer's own.
    void WriteSettings(bool innerPools) {
        WriteAsset(
            "Resources/Orrivane/ImageText/ImageTextSetting.json",
            std::string(R"({"type": "Orrivane.UI.ImageTextSetting", "fields": {"_setInnerObjectPool": )") +
                (innerPools ? "true" : "false") +
                R"(, "_baseImageTextPrefabPath": "ImageText/Glyph", "_datas": [)" + themes + "]}}");
    }
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names{"0", "1", "2", "3",     "4",      "5",    "6",
                                                    "7", "8", "9", "comma", "period", "plus", "minus"};
        return names;
    }
    // The names of `glyphs`, separated by spaces.
    static std::string Read(const std::vector<platform::Ref<Orrivane::UI::ImageTextModuleOnCanvas>>& glyphs) {
        std::string text;
        for (const auto& glyph : glyphs) {
            text += (text.empty() ? "" : " ") + (glyph ? glyph->gameObject().name() : "?");
        }
        return text;
    }

private:
    std::string themes;
};

}  // namespace testing_support
