/*
 * Fills the three labels of one bonus line, as the carousel does for each line it takes from the
 * pool.
 */
#include "game/interface/skins/shop/UISkinShopShowingText.h"

#include "game/data/language/TextRebuilder.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::UI {

void UISkinShopShowingText::SetText(const std::string& category, const std::string& title,
                                    const std::string& value) {
    // Pairs each label with its text by pointer, so no string is copied; the arguments outlive the
    // loop. A missing label is skipped, and the others are still filled and rebuilt.
    const std::pair<platform::TextMeshProUGUI*, const std::string*> labels[] = {
        {categoryText.Get(), &category}, {TitleText.Get(), &title}, {ValueText.Get(), &value}};
    for (const auto& [label, text] : labels) {
        if (label != nullptr) {
            label->set_text(*text);
            TextRebuilder::TextRebuild(*label);
        }
    }
}

void UISkinShopShowingText::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("categoryText", categoryText);
    visitor.Field("TitleText", TitleText);
    visitor.Field("ValueText", ValueText);
}

}  // namespace TALMERIX::UI
