#include "platform/ui/UiTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextMeshProUGUI.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {

void UiTypes::Register() {
    TypeRegistry::Register<RectTransform>("platform.RectTransform");
    TypeRegistry::Register<Canvas>("platform.Canvas");
    TypeRegistry::Register<CanvasScaler>("platform.CanvasScaler");
    TypeRegistry::Register<GraphicRaycaster>("platform.GraphicRaycaster");
    TypeRegistry::Register<CanvasGroup>("platform.CanvasGroup");
    TypeRegistry::Register<Image>("platform.Image");
    TypeRegistry::Register<RawImage>("platform.RawImage");
    TypeRegistry::Register<TextMeshProUGUI>("platform.TextMeshProUGUI");
    TypeRegistry::Register<Button>("platform.Button");
    TypeRegistry::Register<Toggle>("platform.Toggle").Method("set_isOn", &Toggle::set_isOn);
    TypeRegistry::Register<Slider>("platform.Slider").Method("set_value", &Slider::set_value);
    TypeRegistry::Register<InputField>("platform.InputField");
    TypeRegistry::Register<Dropdown>("platform.Dropdown").Method("set_value", &Dropdown::set_value);
    TypeRegistry::Register<ScrollRect>("platform.ScrollRect");
    TypeRegistry::Register<HorizontalLayoutGroup>("platform.HorizontalLayoutGroup");
    TypeRegistry::Register<VerticalLayoutGroup>("platform.VerticalLayoutGroup");
    TypeRegistry::Register<LayoutElement>("platform.LayoutElement");
    TypeRegistry::Register<ContentSizeFitter>("platform.ContentSizeFitter");
    TypeRegistry::Register<Mask>("platform.Mask");
    TypeRegistry::Register<RectMask2D>("platform.RectMask2D");
    TypeRegistry::Register<EventSystem>("platform.EventSystem");
}

}  // namespace platform
