/*
 * Writes a count to a text and a gauge, each of which may be unset on its own.
 */
#include "game/interface/widgets/UITubeShopCount.h"

#include <string>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::Component::UI {

void UITubeShopCount::SetCount(int current, int max) {
    if (countTxt) {
        countTxt->set_text(std::to_string(current) + "/" + std::to_string(max));
    }
    if (countImg) {
        // The casts keep the fraction: 3 of 12 fills 0.25, where integer division would give 0.
        countImg->set_fillAmount(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
    }
}

void UITubeShopCount::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("countTxt", countTxt);
    visitor.Field("countImg", countImg);
}

}  // namespace TALMERIX::Component::UI
