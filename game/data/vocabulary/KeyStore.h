#pragma once

#include <string_view>

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TriggerType.h"

// Named constants that many parts of the game share: folder names, extensions, asset paths, the first
// trigger key, pooled view names, preference keys and the repair timings. The texts are the game's own and
// reach files, preferences and asset lookups, so they stay exactly as written, misspellings included.
class KeyStore {
public:
    // Save-file extension.
    static constexpr std::string_view JSON_EXTENSION = ".json";
    // Game-table file extension.
    static constexpr std::string_view CSV_EXTENSION = ".csv";
    // Sound-effect asset extension.
    static constexpr std::string_view WAV_EXTENSION = ".wav";
    // Music asset extension.
    static constexpr std::string_view OGG_EXTENSION = ".ogg";
    // Save folder name.
    static constexpr std::string_view SAVE_DATA_FOLDER = "SaveData";
    // Game-table folder name.
    static constexpr std::string_view STAGE_DATA_FOLDER = "StageData";
    // Sound-effect asset path.
    static constexpr std::string_view SFX_PATH = "Assets/08.Audio/SFX/";
    // Music asset path.
    static constexpr std::string_view BGM_PATH = "Assets/08.Audio/BGM/";
    // The first pay pad of every stage.
    static constexpr std::string_view START_TRIGGER_KEY = "TicketOffice_Unlock";
    // With the next one: the unlock after which the interstitial schedule starts on the first stage.
    static constexpr FacilityKeys IS_OPEN_FACILITY_KEY = FacilityKeys::Rail01;
    // Trigger type of that unlock.
    static constexpr TALMERIX::Azurel::TriggerType IS_OPEN_RV_TRIGGER_TYPE =
        TALMERIX::Azurel::TriggerType::_Unlock;
    // With the next one: the same unlock, kept for the web-indexing offer.
    static constexpr FacilityKeys WEB_INDEXING_OPEN_FACILITY_KEY = FacilityKeys::Rail01;
    // Trigger type of that unlock.
    static constexpr TALMERIX::Azurel::TriggerType WEB_INDEXING_OPEN_TRIGGER_TYPE =
        TALMERIX::Azurel::TriggerType::_Unlock;
    // Pooled message view.
    static constexpr std::string_view UI_MESSAGE = "UIMessege";
    // Pooled item-shop view.
    static constexpr std::string_view UI_ITEM_SHOP = "UIItemShop";
    // Pooled shop view.
    static constexpr std::string_view UI_SHOP = "UIShop";
    // Pooled ad-removal view.
    static constexpr std::string_view UI_NO_ADS = "UI_NoAds";
    // Pooled social-follow view.
    static constexpr std::string_view UI_SNS_POP_UP = "UI_SNSPopUp";
    // Pooled money view.
    static constexpr std::string_view UI_MONEY = "UI_Money";
    // Pooled settings view.
    static constexpr std::string_view UI_SETTINGS = "UI_Settings";
    // Pooled rewarded-video popup.
    static constexpr std::string_view UI_RVPopUp = "UI_RVPopUp";
    // Pooled web-indexing consent view.
    static constexpr std::string_view UI_PUBLIC_WEB_DATA = "UIPublicWebData";
    // Pooled permission view.
    static constexpr std::string_view UI_PERMISSION = "UIPermission";
    // Pooled player-upgrade view.
    static constexpr std::string_view UI_PLAYER_UPGRADE = "UI_PlayerUpgrade";
    // Pooled buff row.
    static constexpr std::string_view BUFF = "Buff";
    // Preference key of the selected language.
    static constexpr std::string_view LANGUAGE = "Language";
    // Pooled shop card.
    static constexpr std::string_view UI_IAP_SHOP_CONTENTS = "UIShopContents";
    // Pooled item-shop card.
    static constexpr std::string_view UI_IAP_SHOP_ITEM_CONTENTS = "UIItemShopContent";
    // Pooled item-shop set card.
    static constexpr std::string_view UI_IAP_SHOP_SET_CONTENTS = "UIItemShopSetContent";
    // Pooled sound player.
    static constexpr std::string_view SOUND_PLAYER = "SoundPlayer";
    // Pooled rewarded pickup.
    static constexpr std::string_view RV_ITEM = "RV_Item";
    // Blue popup frame sprite.
    static constexpr std::string_view BLUE_FRAME_KEY = "Rv_Popup_Bg_Blue";
    // Sky popup frame sprite.
    static constexpr std::string_view SKY_FRAME_KEY = "Rv_Popup_Bg_Sky";
    // Pooled repair-complete effect.
    static constexpr std::string_view MAINTENANCE_COMPLETE_EFFECT = "CompleteEffect";
    // Pooled speed-up effect.
    static constexpr std::string_view SPEED_UP_EFFECT = "SpeedUp_Effect";
    // Pooled item dust effect.
    static constexpr std::string_view ITEM_DUST = "ItemDust";
    // Repair icon sprite.
    static constexpr std::string_view MAINTENANCE_ICON = "UI_System_Repair";
    // Pooled reward pile.
    static constexpr std::string_view REWARD_CURRENCY_KEY = "TriggerMoney";
    // Music volume.
    static constexpr float BGM_VOLUME = 0.7f;
    // Repair time in seconds for one visitor seat.
    static constexpr float BASE_REPAIR_TIME = 1.5f;
    // Seconds added per further seat.
    static constexpr float PER_PERSON_INCREMENT = 0.5f;
    // Scale factor of the repair shadow.
    static constexpr float MAX_SHADOW_SCALE = 1.1f;
    // Seconds of the shadow's scale change.
    static constexpr float SCALE_TRANSIT_DURATION = 0.5f;
    // Preference key: haptics off.
    static constexpr std::string_view HAPTIC_OFF = "HapticOff";
    // Preference key: web-indexing consent.
    static constexpr std::string_view WEBINDEXING = "WebInexting";
    // Preference key: sound effects muted.
    static constexpr std::string_view SFX_MUTE = "SFXMute";
    // Preference key: music muted.
    static constexpr std::string_view BGM_MUTE = "BGMMute";
    // Preference key of the web-indexing reward.
    static constexpr std::string_view BRIGHT_DATA_REWARD_FLAG = "Agreed";

    KeyStore() = delete;
};
