/*
 * Shows one collected amount on a pooled object. UIMonneySetting wakes the object, places it on
 * the screen, has SetLook dress it and has Rise animate it and hand it back. SetLook has to run
 * before Rise, because it restores the opacity that the previous fade took away. The colour and
 * the stage-money icon both follow the stage selected at the moment of the call.
 */
#include "game/interface/currency/UIPopUpMoney.h"

#include "game/data/boot/DataManager.h"
#include "game/data/pools/ObjectPool.h"
#include "game/data/pools/ResourcesPoolingManager.h"
#include "game/interface/currency/MoneyUI.h"
#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/cameras/Camera.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"

using TALMERIX::DB::DataManager;
using TALMERIX::DB::GoodsType;
using Stage = Enums::Stage;

// GetColor picks these by fixed index, so the order must not change.
const std::array<platform::Color32, 6> UIPopUpMoney::_color = {
    platform::Color32(247, 72, 160, 255), platform::Color32(236, 187, 0, 255),
    platform::Color32(209, 126, 7, 255),  platform::Color32(0, 168, 168, 255),
    platform::Color32(44, 147, 0, 255),   platform::Color32(54, 161, 238, 255)};

platform::Color32 UIPopUpMoney::GetColor(GoodsType type) {
    // Serves pass tickets and videos, and stage money in a stage without a case below.
    constexpr platform::Color32 kGreen(0, 255, 0, 255);
    if (type == GoodsType::Candy) {
        return _color[5];
    }
    if (type != GoodsType::Gold) {
        return kGreen;
    }
    // Only stage money depends on the stage: in Stage6 it takes entry 1, as in Stage2.
    switch (DataManager::user.SelectedStage) {
        case Stage::Stage1:
            return _color[0];
        case Stage::Stage2:
        case Stage::Stage6:
            return _color[1];
        case Stage::Stage3:
        case Stage::Stage7:
            return _color[2];
        case Stage::Stage4:
            return _color[3];
        case Stage::Stage5:
            return _color[4];
        default:
            return kGreen;
    }
}

std::string UIPopUpMoney::sprName() {
    return TALMERIX::Component::UI::MoneyUI::MoneyIconName();
}

void UIPopUpMoney::UIMonneySetting(GoodsType type, platform::Vector3 position, int value) {
    gameObject().SetActive(true);
    // Detached before it is placed, so that movements of a former parent do not carry it along.
    transform().SetParent(nullptr);
    transform().set_position(ScreenPoint(position));
    transform().set_rotation(platform::Quaternion::identity());
    SetLook(type, value);
    Rise();
}

platform::Vector3 UIPopUpMoney::ScreenPoint(platform::Vector3 position) {
    const platform::Camera* camera = platform::Camera::main();
    // Without a main camera the position is used unconverted.
    return camera != nullptr ? camera->WorldToScreenPoint(position) : position;
}

void UIPopUpMoney::SetLook(GoodsType type, int value) {
    if (_moneyImg) {
        // Other types leave the sprite as it is.
        if (type == GoodsType::Gold || type == GoodsType::Candy) {
            const std::string sprite = type == GoodsType::Gold ? sprName() : "Candy";
            _moneyImg->set_sprite(TALMERIX::ResourcesPoolingManager::Instance().GetSprite(sprite));
        }
        // White is fully opaque, so this also undoes the fade of an earlier use; the text colour
        // below does the same.
        _moneyImg->set_color(platform::Color::white());
    }
    if (_moneyTxt) {
        _moneyTxt->set_outlineColor(GetColor(type));
        _moneyTxt->set_color(platform::Color::white());
        _moneyTxt->set_text(std::to_string(value));
    }
}

void UIPopUpMoney::Rise() {
    platform::Ref<platform::GameObject> self = &gameObject();
    const auto back = [self] {
        if (self) {
            ObjectPool::Instance().ReturnObjectToPool(self.Get());
        }
    };
    // With nothing to move, the object returns to the pool straight away and the amount is not
    // seen.
    if (!moveObj) {
        back();
        return;
    }
    platform::Transform& moved = moveObj->transform();
    // An earlier use left the child at the top of its rise, so it has to start from zero again.
    moved.set_localPosition(platform::Vector3::zero());
    moved.set_localScale(platform::Vector3::one());
    platform::Sequence rise = platform::Tweens::Sequence();
    // With the default values the child climbs 100 units in 1 s. The fades are joined to this
    // move, not appended, so all of them run and end together.
    rise.Append(platform::Tweens::DOLocalMove(moved, platform::Vector3(0.0f, moveDistance, 0.0f), moveTime)
                    .SetEase(platform::Ease::InSine));
    if (_moneyTxt) {
        rise.Join(platform::WidgetTweens::DOFade(*_moneyTxt, 0.0f, moveTime));
    }
    if (_moneyImg) {
        rise.Join(platform::WidgetTweens::DOFade(*_moneyImg, 0.0f, moveTime));
    }
    // This ease applies to the sequence as a whole, on top of the move's own. The return hangs on
    // the sequence too, so it waits for the rise and both fades.
    rise.SetEase(platform::Ease::InSine).OnComplete(back).SetLink(&gameObject());
}

void UIPopUpMoney::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("_moneyTxt", _moneyTxt);
    visitor.Field("_moneyImg", _moneyImg);
    visitor.Field("moveObj", moveObj);
    visitor.Field("moveDistance", moveDistance);
    visitor.Field("moveTime", moveTime);
}
