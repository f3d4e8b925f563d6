#pragma once

#include <functional>

#include "game/data/vocabulary/FacilityKeys.h"
#include "game/data/vocabulary/TriggerType.h"

// The game's side of the web-indexing SDK: its start (the first stage load calls Init and waits for
// IsInit), the player's agreement, and the opt-in and opt-out through the framework's helper.
class BrightDataHandler {
public:
    // What the handler asks of the SDK helper; the framework's helper unless a test puts its own.
    struct Helper {
        std::function<void(std::function<void(bool)>)> tryOptIn;
        std::function<void(std::function<void(bool)>)> tryOptOut;
        std::function<void()> notifyConsentShown;
    };

    // The SDK's start has answered; never cleared.
    static inline bool IsInit = false;
    // Set together with IsInit.
    static inline bool IsSupportedDevice = false;
    // The helper asked.
    static Helper helper;

    // Asks the framework's helper to start the SDK; its answer sets both flags, whatever it says, so a
    // call made while a start is already booked sets them at once.
    static void Init();
    // The player agreed once: the preference "Agreed" holds 1.
    static bool IsAgreed();
    // Records the first agreement ("Agreed" = 1, saved); an agreement is never taken back.
    static void set_IsAgreed(bool value);
    // The device can be asked, has not answered "agreed" itself, and the player has not agreed yet.
    static bool BasicCondition();
    // In the selected stage's record `key` is built and its level is at least `type` - 1.
    static bool SubCondition(FacilityKeys key, TALMERIX::Azurel::TriggerType type);
    // The offer's stage condition: Rail01 built on stage 1, the ticket office built elsewhere.
    static bool ActivateUIOpenCondition();
    static bool ActivateRVObjectCondition();
    // Asks to opt in; `successAction` runs on success, a refusal shows the toast of text 33.
    static void OptIn(std::function<void()> successAction);
    // Asks to opt out; `successAction` runs on success only.
    static void OptOut(std::function<void()> successAction);
};
