/*
 * Queues start, opt-in and opt-out requests for the web-indexing SDK and answers them later from a
 * per-frame step. Each Try method first makes sure the helper object exists, then stores its
 * callback in its own static slot through Reserve. ReservedManager on that object calls
 * RunReserved, which works through the three slots with Run. A slot holds one request at a time,
 * so a second one is refused until the first has been answered. NotifyConsentShown bypasses the
 * slots and calls the SDK directly.
 */
#include "framework/ads/BrightDataHelper.h"

#include <string>
#include <utility>

#include "framework/ads/ReservedManager.h"
#include "platform/core/objects/Object.h"
#include "platform/services/Services.h"
#include "platform/services/webindexing/WebIndexing.h"

namespace Orrivane::BrightData {

using platform::WebIndexing;

void BrightDataHelper::TryInit(std::function<void(bool)> doneCallback) {
    // The helper object comes first because a reservation is only run by its per-frame step.
    CreateComponent();
    auto& log = Printer().GetFuncPrinter("TryInit");
    log.Begin();
    // IsInited is set at the end of StartSdk, so a request made while the start is still running
    // falls through to Reserve and is refused there.
    if (IsInited) {
        doneCallback(true);
        return;
    }
    Reserve(init_, "TryInit", std::move(doneCallback));
}

void BrightDataHelper::TryOptIn(std::function<void(bool)> doneCallBack) {
    CreateComponent();
    Printer().GetFuncPrinter("TryOptIn").Begin();
    Reserve(optIn_, "TryOptIn", std::move(doneCallBack));
}

void BrightDataHelper::TryOptOut(std::function<void(bool)> doneCallback) {
    CreateComponent();
    Printer().GetFuncPrinter("TryOptOut").Begin();
    Reserve(optOut_, "TryOptOut", std::move(doneCallback));
}

void BrightDataHelper::Reserve(Reservation& reservation, const std::string& operation,
                               std::function<void(bool)> callback) {
    // The refused caller hears false through its own callback, and the stored callback of the
    // first caller is left untouched.
    if (reservation.reserved) {
        callback(false);
        return;
    }
    reservation = {.reserved = true, .callback = std::move(callback)};
    Printer().GetFuncPrinter(operation).End();
}

void BrightDataHelper::NotifyConsentShown() {
    auto& log = Printer().GetFuncPrinter("NotifyConsentShown");
    log.Begin();
    platform::Services::Get<WebIndexing>().NotifyConsentShown();
    log.End();
}

// Also creates the helper object, although the answer does not depend on it.
BrightDataHelper::EDeviceStatus BrightDataHelper::DeviceStatusEnum() {
    CreateComponent();
    auto& log = Printer().GetFuncPrinter("DeviceStatusEnum");
    log.Begin();
    log.Stop("Not supported device");
    return EDeviceStatus::NotSupportedDevice;
}

// The order matters for callbacks that reserve more work. An opt-in reserved from the start's
// callback still runs in this same pass, because its slot comes later; an opt-in reserved from the
// opt-in's own callback waits for the next frame.
void BrightDataHelper::RunReserved() {
    Run(init_, [] {
        StartSdk();
        return true;
    });
    Run(optIn_, &OptIn);
    Run(optOut_, &OptOut);
}

void BrightDataHelper::Run(Reservation& reservation, const std::function<bool()>& run) {
    if (!reservation.reserved) {
        return;
    }
    const bool answer = run();
    // The slot is emptied before the callback is called, so the callback can reserve the same
    // operation again. Clearing it afterwards would wipe out that new reservation.
    const std::function<void(bool)> callback = std::exchange(reservation, Reservation{}).callback;
    // A request reserved with an empty callback is still carried out; only its answer is dropped.
    if (callback) {
        callback(answer);
    }
}

bool BrightDataHelper::OptIn() {
    auto& log = Printer().GetFuncPrinter("_OptIn");
    log.Begin();
    // The warning text says that this is an unsupported device.
    log.Warning("지원하지 않는 기기 입니다.");
    return false;
}

bool BrightDataHelper::OptOut() {
    auto& log = Printer().GetFuncPrinter("_OptOut");
    log.Begin();
    platform::Services::Get<WebIndexing>().OptOut("consent");
    log.End("result: TRUE");
    return true;
}

void BrightDataHelper::CreateComponent() {
    if (helperObject_) {
        return;
    }
    platform::GameObject* helper = platform::GameObject::Create("BrightDataHelper");
    helper->AddComponent<ReservedManager>();
    // Without this the object would go away with its scene, and reserved requests would no longer
    // be run.
    platform::Object::DontDestroyOnLoad(helper);
    helperObject_ = helper;
}

void BrightDataHelper::StartSdk() {
    auto& log = Printer().GetFuncPrinter("_Init");
    log.Begin();
    WebIndexing& sdk = platform::Services::Get<WebIndexing>();
    log.Log("Auth SDK Status before init: " + sdk.AuthorizationStatus());
    sdk.Init(ConsentScreen(), &ChoiceChanged);
    log.Log("SDK Status: " + std::to_string(WebIndexing::kNoChoice));
    log.Log("SDK UUID: " + sdk.Uuid());
    log.Log("Auth SDK Status: " + sdk.AuthorizationStatus());
    log.End();
    // Set before Run calls the callback, so a caller that asks for a start again from there gets
    // true at once.
    IsInited = true;
}

// The JSON library turns a braced list of pairs that each begin with a string into an object, so
// the nested braces here become nested objects. The nullptr entries stay in the result as keys
// with a JSON null.
nlohmann::json BrightDataHelper::ConsentScreen() {
    const std::string font = "CroissantOne-Regular.ttf";
    return {
        {"benefit", "To support this app"},
        {"agreeButton", "I Agree"},
        {"disagreeButton", "I disagree"},
        {"optOutInstructions", "Just a test text of opt-out instructions."},
        {"appIcon", "appicon.png"},
        {"skipConsent", true},
        {"language", nullptr},
        {"campaign", nullptr},
        {"backgroundImage",
         {{"portrait", "portrait"}, {"landscape", "landscape.jpg"}, {"scale", "aspectFill"}}},
        {"optInButton", {{"backgroundColor", 0xFFDB8E5Au}, {"textColor", 0xFF36271Du}}},
        {"optOutButton", {{"backgroundImage", "opt_out_bg.png"}, {"textImage", "opt_out_text.png"}}},
        {"colors",
         {{"background", 0xFFEFF0E9u},
          {"title", 0xFF741313u},
          {"consentMessage", 0xFF50C7C7u},
          {"consentLinks", 0xFF506BC7u},
          {"privacy", 0xFF658582u},
          {"privacyLinks", 0xFF656785u}}},
        {"fonts",
         {{"title", {{"file", font}, {"size", 20}}},
          {"main", {{"file", font}, {"size", 16}}},
          {"buttons", {{"file", font}, {"size", 16}}},
          {"licence", {{"file", "BebasNeue-Regular"}, {"size", 14}}}}},
    };
}

// Only logs the choice; neither IsInited nor a reservation changes here.
void BrightDataHelper::ChoiceChanged(int choice) {
    auto& log = Printer().GetFuncPrinter("ChoiceChanged");
    log.Begin("SDK Status: " + std::to_string(WebIndexing::kNoChoice));
    log.Log(choice == WebIndexing::kAgreed ? "Skip ads (SDK is enabled)"
                                           : "TODO Initialize ads (SDK is disabled)");
    log.End();
}

Util::LogClassPrinter& BrightDataHelper::Printer() {
    static Util::LogClassPrinter printer("BrightDataHelper", "#1e90ff");
    return printer;
}

}  // namespace Orrivane::BrightData
