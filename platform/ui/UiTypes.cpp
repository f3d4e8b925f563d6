/*
 * Enters the interface components in the TypeRegistry, pairing each C++ class with a text name.
 * Four controls also have a setter registered by name, chained onto their entry. Base classes such
 * as Graphic have no entry in this list.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/objects/TypeRegistry.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/gui/LogViewer.h"
#include "platform/ui/gui/LogViewerGUI.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/CanvasGroup.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/widgets/RectMask2D.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Scrollbar.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Toggle.h"

namespace platform {

// Each name is a literal of its own, not derived from the class, so renaming a class in C++ leaves
// its registered name as it was. A new component needs its header included above and an entry
// here.
void UiTypes::Register() {
    TypeRegistry::Register<RectTransform>("platform.RectTransform");
    TypeRegistry::Register<Canvas>("platform.Canvas");
    TypeRegistry::Register<CanvasScaler>("platform.CanvasScaler");
    TypeRegistry::Register<GraphicRaycaster>("platform.GraphicRaycaster");
    TypeRegistry::Register<CanvasGroup>("platform.CanvasGroup");
    TypeRegistry::Register<Image>("platform.Image");
    TypeRegistry::Register<LogViewer>("platform.LogViewer");
    TypeRegistry::Register<LogViewerGUI>("platform.LogViewerGUI");
    TypeRegistry::Register<RawImage>("platform.RawImage");
    TypeRegistry::Register<TextMeshProUGUI>("platform.TextMeshProUGUI");
    TypeRegistry::Register<Button>("platform.Button");
    // The text and the member pointer are separate: renaming the C++ setter stops this line
    // compiling, while a misspelt text would still compile and register the wrong name.
    TypeRegistry::Register<Toggle>("platform.Toggle").Method("set_isOn", &Toggle::set_isOn);
    // Slider, Scrollbar and Dropdown share the method name set_value, but each entry passes a
    // pointer to its own class's setter, so the name has meaning only together with its type.
    TypeRegistry::Register<Slider>("platform.Slider").Method("set_value", &Slider::set_value);
    TypeRegistry::Register<Scrollbar>("platform.Scrollbar").Method("set_value", &Scrollbar::set_value);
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
