#include "framework/ui/UiKitTypes.h"

#include "framework/ui/base/UIGeneratorSettings.h"
#include "framework/ui/loading/SimpleLoadingSettings.h"
#include "framework/ui/loading/SimpleLoadingView.h"
#include "framework/ui/popup/ShowHideDirector.h"
#include "framework/ui/toast/SimpleToastMessageItemView.h"
#include "framework/ui/toast/SimpleToastMessageSettings.h"
#include "framework/ui/toast/SimpleToastMessageView.h"
#include "platform/core/TypeRegistry.h"

namespace Orrivane::UI {

void UiKitTypes::Register() {
    platform::TypeRegistry::Register<UIv2::UIGeneratorSettings>("Orrivane.UIv2.UIGeneratorSettings");
    platform::TypeRegistry::Register<Popup::ShowHideDirector>("Orrivane.UI.Popup.ShowHideDirector");
    platform::TypeRegistry::Register<Util::SimpleLoadingSettings>("Orrivane.Util.SimpleLoadingSettings");
    platform::TypeRegistry::Register<Util::SimpleLoadingView>("Orrivane.Util.SimpleLoadingView");
    platform::TypeRegistry::Register<Util::STM::SimpleToastMessageSettings>(
        "Orrivane.Util.STM.SimpleToastMessageSettings");
    platform::TypeRegistry::Register<Util::STM::SimpleToastMessageView>(
        "Orrivane.Util.STM.SimpleToastMessageView");
    platform::TypeRegistry::Register<Util::STM::SimpleToastMessageItemView>(
        "Orrivane.Util.STM.SimpleToastMessageItemView");
}

}  // namespace Orrivane::UI
