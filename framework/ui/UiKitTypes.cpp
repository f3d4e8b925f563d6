/*
 * Ties the kit's classes to the dotted names by which the type registry knows them. Register is
 * one flat run of calls that share nothing but the registry, and two of them also register a
 * method by name. A new component or settings class needs its header included above and its own
 * call in the list.
 */
#include "framework/ui/UiKitTypes.h"

#include "framework/ui/base/UIGeneratorSettings.h"
#include "framework/ui/cheat/CheatGroupButton.h"
#include "framework/ui/cheat/CheatItemButton.h"
#include "framework/ui/cheat/CheatItemCheckBox.h"
#include "framework/ui/cheat/CheatItemInputField.h"
#include "framework/ui/cheat/CheatItemLabel.h"
#include "framework/ui/cheat/CheatItemSlider.h"
#include "framework/ui/cheat/CheatView.h"
#include "framework/ui/currency/CurrencyEffector.h"
#include "framework/ui/currency/CurrencyParticle.h"
#include "framework/ui/imagetext/ImageTextModuleOnCanvas.h"
#include "framework/ui/imagetext/ImageTextPool.h"
#include "framework/ui/imagetext/ImageTextSetting.h"
#include "framework/ui/imagetext/PrintImageText.h"
#include "framework/ui/imagetext/PrintImageTextWithFixedImageComponents.h"
#include "framework/ui/imagetext/PunctuationControlModule.h"
#include "framework/ui/imagetext/ThemeModule.h"
#include "framework/ui/loading/SimpleLoadingSettings.h"
#include "framework/ui/loading/SimpleLoadingView.h"
#include "framework/ui/mesh/SpriteFlip.h"
#include "framework/ui/particles/UIParticle.h"
#include "framework/ui/popup/ShowHideDirector.h"
#include "framework/ui/safearea/SafeAreaFitter.h"
#include "framework/ui/scroll/SnapScrollView.h"
#include "framework/ui/toast/SimpleToastMessageItemView.h"
#include "framework/ui/toast/SimpleToastMessageSettings.h"
#include "framework/ui/toast/SimpleToastMessageView.h"
#include "framework/ui/util/SimpleRotation.h"
#include "framework/ui/util/SpriteAnimator.h"
#include "framework/ui/util/SpriteImport.h"
#include "framework/ui/util/VisibleFollower.h"
#include "framework/ui/widgets/FastButton.h"
#include "framework/ui/widgets/FlowingRawImage.h"
#include "framework/ui/widgets/SimpleClickAnimation.h"
#include "framework/ui/widgets/SimpleOpenURLBtn.h"
#include "framework/ui/widgets/UISimpleRectMatchScaler.h"
#include "framework/ui/widgets/UISimpleRotation.h"
#include "framework/ui/widgets/UISimpleScaler.h"
#include "framework/ui/widgets/UISimpleScalerWithInterval.h"
#include "platform/core/objects/TypeRegistry.h"

namespace Orrivane::UI {

// Each quoted name spells out the class's full C++ name with dots for the double colons, so
// FastButton in this namespace becomes "Orrivane.UI.FastButton". The compiler does not compare the
// two: renaming or moving a class leaves the text as it was, and a mistyped text still builds.
// Keep the text stable as long as templates or assets refer to it.
void UiKitTypes::Register() {
    platform::TypeRegistry::Register<UIv2::UIGeneratorSettings>("Orrivane.UIv2.UIGeneratorSettings");
    platform::TypeRegistry::Register<Popup::ShowHideDirector>("Orrivane.UI.Popup.ShowHideDirector");
    // Orrivane::Util is written in full because this namespace has a Util of its own, which hides
    // the outer one; a bare Util:: here would look in Orrivane::UI::Util. UIv2 has no such double,
    // so its short form reaches Orrivane::UIv2.
    platform::TypeRegistry::Register<Orrivane::Util::SimpleLoadingSettings>(
        "Orrivane.Util.SimpleLoadingSettings");
    platform::TypeRegistry::Register<Orrivane::Util::SimpleLoadingView>("Orrivane.Util.SimpleLoadingView");
    // The toast classes sit one namespace deeper, and STM is part of their registered names too.
    platform::TypeRegistry::Register<Orrivane::Util::STM::SimpleToastMessageSettings>(
        "Orrivane.Util.STM.SimpleToastMessageSettings");
    platform::TypeRegistry::Register<Orrivane::Util::STM::SimpleToastMessageView>(
        "Orrivane.Util.STM.SimpleToastMessageView");
    platform::TypeRegistry::Register<Orrivane::Util::STM::SimpleToastMessageItemView>(
        "Orrivane.Util.STM.SimpleToastMessageItemView");
    // Besides the type, this registers OnClickButton under its name. The member pointer is checked
    // by the compiler and the quoted name is not, so renaming the method stops the build here
    // while the text has to be considered separately.
    platform::TypeRegistry::Register<UIv2::SimpleClickAnimation>("Orrivane.UIv2.SimpleClickAnimation")
        .Method("OnClickButton", &UIv2::SimpleClickAnimation::OnClickButton);
    platform::TypeRegistry::Register<UIv2::SimpleOpenURLBtn>("Orrivane.UIv2.SimpleOpenURLBtn");
    // These classes belong to Orrivane::UI itself, so they need no qualifier in C++, but the text
    // still carries the full name.
    platform::TypeRegistry::Register<FastButton>("Orrivane.UI.FastButton");
    platform::TypeRegistry::Register<UISimpleRectMatchScaler>("Orrivane.UI.UISimpleRectMatchScaler");
    // Not the same class as SimpleRotation near the end of the list, which lives in
    // Orrivane::Util; both need their own entry, and their names are not interchangeable.
    platform::TypeRegistry::Register<UISimpleRotation>("Orrivane.UI.UISimpleRotation");
    platform::TypeRegistry::Register<UISimpleScaler>("Orrivane.UI.UISimpleScaler");
    platform::TypeRegistry::Register<UISimpleScalerWithInterval>("Orrivane.UI.UISimpleScalerWithInterval");
    // The cheat view, its group button and each kind of item are registered separately, since one
    // call covers just the class it names. A new kind of item needs a further call.
    platform::TypeRegistry::Register<Orrivane::Util::CheatView>("Orrivane.Util.CheatView");
    platform::TypeRegistry::Register<Orrivane::Util::CheatGroupButton>("Orrivane.Util.CheatGroupButton");
    platform::TypeRegistry::Register<Orrivane::Util::CheatItemButton>("Orrivane.Util.CheatItemButton");
    platform::TypeRegistry::Register<Orrivane::Util::CheatItemCheckBox>("Orrivane.Util.CheatItemCheckBox");
    platform::TypeRegistry::Register<Orrivane::Util::CheatItemInputField>(
        "Orrivane.Util.CheatItemInputField");
    platform::TypeRegistry::Register<Orrivane::Util::CheatItemSlider>("Orrivane.Util.CheatItemSlider");
    platform::TypeRegistry::Register<Orrivane::Util::CheatItemLabel>("Orrivane.Util.CheatItemLabel");
    platform::TypeRegistry::Register<CurrencyEffector>("Orrivane.UI.CurrencyEffector");
    platform::TypeRegistry::Register<CurrencyParticle>("Orrivane.UI.CurrencyParticle");
    platform::TypeRegistry::Register<ImageTextSetting>("Orrivane.UI.ImageTextSetting");
    platform::TypeRegistry::Register<ImageTextPool>("Orrivane.UI.ImageTextPool");
    platform::TypeRegistry::Register<ImageTextModuleOnCanvas>("Orrivane.UI.ImageTextModuleOnCanvas");
    platform::TypeRegistry::Register<PunctuationControlModule>("Orrivane.UI.PunctuationControlModule");
    platform::TypeRegistry::Register<ThemeModule>("Orrivane.UI.ThemeModule");
    platform::TypeRegistry::Register<PrintImageText>("Orrivane.UI.PrintImageText");
    // Has an entry of its own beside PrintImageText, because each call registers one exact name.
    platform::TypeRegistry::Register<PrintImageTextWithFixedImageComponents>(
        "Orrivane.UI.PrintImageTextWithFixedImageComponents");
    platform::TypeRegistry::Register<SnapScrollView>("Orrivane.UI.SnapScrollView");
    // Here the bare Util:: is meant: it resolves to Orrivane::UI::Util, and the text accordingly
    // says "Orrivane.UI.Util".
    platform::TypeRegistry::Register<Util::SpriteFlip>("Orrivane.UI.Util.SpriteFlip");
    // Replay is registered by name in the same way as OnClickButton above.
    platform::TypeRegistry::Register<Util::UIParticle>("Orrivane.UI.Util.UIParticle")
        .Method("Replay", &Util::UIParticle::Replay);
    platform::TypeRegistry::Register<Util::SafeAreaFitter>("Orrivane.UI.Util.SafeAreaFitter");
    platform::TypeRegistry::Register<Util::FlowingRawImage>("Orrivane.UI.Util.FlowingRawImage");
    // Back to the outer Orrivane::Util, again written in full; without the prefix these four would
    // be looked up in Orrivane::UI::Util.
    platform::TypeRegistry::Register<Orrivane::Util::SimpleRotation>("Orrivane.Util.SimpleRotation");
    platform::TypeRegistry::Register<Orrivane::Util::SpriteImport>("Orrivane.Util.SpriteImport");
    platform::TypeRegistry::Register<Orrivane::Util::SpriteAnimator>("Orrivane.Util.SpriteAnimator");
    platform::TypeRegistry::Register<Orrivane::Util::VisibleFollower>("Orrivane.Util.VisibleFollower");
}

}  // namespace Orrivane::UI
