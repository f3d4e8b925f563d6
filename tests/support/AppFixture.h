#pragma once

#include "framework/app/App.h"
#include "framework/app/FileSaveUtil.h"
#include "framework/app/ShellTypes.h"
#include "framework/app/consent/UMPHelper.h"
#include "platform/core/objects/GameObject.h"
#include "tests/support/ServicesFixture.h"

namespace testing_support {

// A running engine with its services and the framework's app object (a development build, so every log
// line passes). The app's start-up sequence runs with the frames, unless a test holds it back and marks
// the app initialised itself.
class AppFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Orrivane::Core::ShellTypes::Register();
        WriteAsset("Resources/Orrivane/BuildSetting.json",
                   R"({"type": "Orrivane.BuildTools.BuildSetting", "fields": {"_dev": true}})");
        // The consent service keeps its answer back, so that the consent step stays out of the tests' logs.
        ShipSettings({{"ConsentPlatform", {{"updateDelay", 86400}}}});
        // A returning player: the consent step's first-run funnel would start the analytics hub at once.
        Orrivane::Core::FileSaveUtil::Save(Orrivane::Ads::UMPHelper::SAVE_FILE_NAME, "notfirst", true, true);
        app_ = platform::GameObject::Create("App")->AddComponent<Orrivane::Core::App>();
    }

    void TearDown() override {
        Orrivane::Ads::UMPHelper::set_IsInited(false);
        Orrivane::Core::App::IsWaitingUMPProc = false;
        Orrivane::Core::App::_initFB = false;
        ServicesFixture::TearDown();
    }

    Orrivane::Core::App& app() { return *app_; }
    // Runs frames until the start-up sequence has marked the app initialised. The consent service keeps
    // its answer back (the consent step has tests of its own), so the start-up is let past its wait.
    void StartUp() {
        Orrivane::Core::App::IsWaitingUMPProc = false;
        RunUntil(&Orrivane::Core::App::IsInitialized);
    }
    // Keeps the start-up sequence from running; the test sets `_isInitialized` itself.
    void HoldStartUp() { app_->set_enabled(false); }

private:
    Orrivane::Core::App* app_ = nullptr;
};

}  // namespace testing_support
