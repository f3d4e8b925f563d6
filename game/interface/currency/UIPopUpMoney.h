#pragma once

#include <array>
#include <string>

#include "game/data/vocabulary/GoodsType.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Color32.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

// One floating amount: the sum just collected rises from where it was collected, in the currency's
// outline colour, fades and goes back to the pool.
class UIPopUpMoney : public platform::Behaviour {
public:
    // The amount, drawn with an outline.
    platform::Ref<platform::TextMeshProUGUI> _moneyTxt;
    // The currency's icon.
    platform::Ref<platform::Image> _moneyImg;
    // The child that rises (by its rectangle, which pooled copies keep pointing at their own child).
    platform::Ref<platform::RectTransform> moveObj;
    // Outline colours: stage money of Stage1, of Stage2 and 6, of Stage3 and 7, of Stage4, of Stage5; candy.
    static const std::array<platform::Color32, 6> _color;
    // How far `moveObj` rises, in its parent's units.
    float moveDistance = 100.0f;
    // Seconds of the rise and of the fade.
    float moveTime = 1.0f;

    // The outline colour of `type`; pure green where no entry applies.
    static platform::Color32 GetColor(TALMERIX::DB::GoodsType type);
    // The stage-money icon of the selected stage.
    static std::string sprName();

    // Shows `value` rising from the screen point of `position`.
    void UIMonneySetting(TALMERIX::DB::GoodsType type, platform::Vector3 position, int value);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Where the screen point of `position` lies.
    static platform::Vector3 ScreenPoint(platform::Vector3 position);
    void SetLook(TALMERIX::DB::GoodsType type, int value);
    void Rise();
};
