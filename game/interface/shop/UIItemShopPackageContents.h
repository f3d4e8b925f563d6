#pragma once

#include <string>
#include <string_view>

#include "framework/purchases/EProductName.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

// One content line of a package card: the unicorn, pass tickets, money or ad removal.
class UIItemShopPackageContents : public platform::Behaviour {
public:
    platform::Ref<platform::Image> bg;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::TextMeshProUGUI> text;

    // The icon scale of a money line.
    static inline const platform::Vector3 minSize{0.8f, 0.8f, 0.8f};

    // An amount as a line shows it: above 1000 in whole thousands with "K" (1500 reads "1K").
    static std::string AmountText(int amount);

    // Fills the line for `key` ("Ride", "PassTicket", "Money" or "NoAds") of the package `bgType`.
    void Initialize(Orrivane::LaunchOps::IAP_v2::EProductName bgType, std::string_view key, int amount);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // Sets the icon's sprite by name and its scale.
    void SetIcon(const std::string& sprite, platform::Vector3 scale);
};
