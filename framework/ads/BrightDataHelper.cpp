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
    CreateComponent();
    auto& log = Printer().GetFuncPrinter("TryInit");
    log.Begin();
    if (IsInited || reservedInit_) {
        doneCallback(IsInited);
        return;
    }
    reservedInit_ = true;
    initCallback_ = std::move(doneCallback);
    log.End();
}

void BrightDataHelper::RunReserved() {
    if (!reservedInit_) {
        return;
    }
    StartSdk();
    const std::function<void(bool)> callback = std::exchange(initCallback_, nullptr);
    reservedInit_ = false;
    callback(true);
}

void BrightDataHelper::CreateComponent() {
    if (helperObject_) {
        return;
    }
    platform::GameObject* helper = platform::GameObject::Create("BrightDataHelper");
    helper->AddComponent<ReservedManager>();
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
    IsInited = true;
}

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
