#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/CancellationTokenSource.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Sprite.h"

namespace TALMERIX {
class SnsBtn;
}

// The social-follow popup: the publisher's three profile pages, each paying stage money the first time the
// player opens it, in a three-network panel and a single-network panel that opens by itself once a day.
class SnsPopUp : public TALMERIX::Singleton<SnsPopUp> {
public:
    // The networks, in the order of every per-network list.
    enum class SnsType : int { Youtube = 0, Tiktok = 1, Instagram = 2 };

    // The daily popup may open; false while a screen that must not be covered is open.
    static inline bool isSnsPopupwait = true;
    // Cancels the daily wait.
    static inline std::optional<platform::CancellationTokenSource> SnsPopUpcancellationtoken;
    // Stage money of a network's first follow.
    int getmoney = 300;
    // The three-network panel and its buttons.
    platform::Ref<platform::GameObject> allSnsPopupUI;
    std::vector<platform::Ref<platform::Button>> followBtn;
    // The look of a followed network's button.
    std::shared_ptr<const platform::Sprite> complateLink_sprite;
    // The single-network panel, its button and its per-network pictures.
    platform::Ref<platform::GameObject> setSnsPopupUI;
    platform::Ref<platform::Button> setSnsPopupUI_Btn;
    platform::Ref<platform::Image> setSnsPopupUI_bg_Image;
    platform::Ref<platform::Image> setSnsPopupUI_title_Image;
    std::vector<std::shared_ptr<const platform::Sprite>> setSnsPopupUI_bg_Sprite;
    std::vector<std::shared_ptr<const platform::Sprite>> setSnsPopupUI_title_Sprite;
    // The HUD button and its red dot, registered by the button.
    static inline platform::Ref<platform::GameObject> reddotIcon;
    static inline platform::Ref<TALMERIX::SnsBtn> snsBtn;

    // The preference that keeps the day of the month the daily popup last opened.
    static constexpr const char* kDateKey = "Date";

    // The player's follow flags, in network order.
    static std::array<bool, 3> followClickBool();
    // Every network is followed.
    static bool AllFollowBoolCheck();
    // Opens the network's profile page; false (logged) when it has no address.
    static bool URL_Move(SnsType snsType);
    // Cancels the daily wait.
    static void StopPopupWaiting();
    // The HUD button registers itself and its red dot.
    static void BtnInit(TALMERIX::SnsBtn* snsbtn, platform::GameObject* reddoticon);

    // Shows the three-network panel.
    void AllSnsPopupUI_Init();
    // Shows the single-network panel offering the first network not followed.
    void SetSnsPopupUI_Init();
    // A network button of the three-network panel.
    void SNSPopUpUIBTNPush(int type);
    void PushYoutube() { SNSPopUpUIBTNPush(0); }
    void PushTiktok() { SNSPopUpUIBTNPush(1); }
    void PushInstagram() { SNSPopUpUIBTNPush(2); }
    // Opens the network's page and, the first time, pays the follow reward, saved at once; a forced call
    // (the daily popup) leaves the button's look alone.
    platform::Task<void> AllSnsPopUpClick_Btn(int type, platform::Button* targetBTN, bool forciblySNSPopup);
    // Closes the shown panel and gives the popup back.
    void CloseBtn();

    void Serialize(platform::FieldVisitor& visitor) override;
};
