/*
 * Runs a chain of asynchronous consent steps, each handing the caller's callback to the next.
 * RunUMPProc starts Init, whose answer leads either to the form or straight to Finish; the form's
 * answer also ends in Finish. All state is static: isInited_ opens the status check, while
 * _isFirst gates the funnel events and the marker. The marker itself is written later, by the
 * component's Update.
 */
#include "framework/app/consent/UMPHelper.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "framework/analytics/AnalyticsSender.h"
#include "framework/app/BuildSetting.h"
#include "framework/app/FileSaveUtil.h"
#include "platform/core/log/Log.h"
#include "platform/core/objects/GameObject.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/Services.h"
#include "platform/services/consent/ConsentPlatform.h"

namespace Orrivane::Ads {

namespace {

using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::Handlers::EFunnelAction;
using Core::AnalyticsV2::Handlers::EFunnelCategory;
using platform::ConsentStatus;

// The marker's content; only the file's existence is read.
constexpr const char* kMarkerText = "notfirst";
// The consent service's answer for an app without an account set up: expected, so not an error.
constexpr const char* kAccountConfigurationMessage = "Failed to read publisher's account configuration";

platform::ConsentPlatform& Consent() {
    return platform::Services::Get<platform::ConsentPlatform>();
}

}  // namespace

// Reads the outer class's _isFirst, so it has to be called before that flag is cleared.
void UMPHelper::_Component::MarkedAsNotFirst() {
    if (_isFirst) {
        _flagNotFirst = true;
    }
}

void UMPHelper::_Component::Update() {
    // One write is enough: only the file's existence is read.
    if (_flagNotFirst) {
        _flagNotFirst = false;
        Core::FileSaveUtil::Save(SAVE_FILE_NAME, kMarkerText, true, true);
    }
}

void UMPHelper::RunUMPProc(DoneCallback doneCallback) {
    Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("RunUMPProc");
    log.Begin();
    log.Call("Init");
    // Set before the first funnel event, which would otherwise be dropped because SendFunnelEvent
    // checks this flag.
    _isFirst = !Core::FileSaveUtil::Exists(SAVE_FILE_NAME, true);
    SendFunnelEvent(EFunnelType::ump_0100_call_init);
    Init([done = std::move(doneCallback)](bool result) { OnInit(result, done); });
    log.End();
}

void UMPHelper::OnInit(bool result, const DoneCallback& doneCallback) {
    Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("RunUMPProc");
    log.Callback("Init",
                 "Result: " + std::string(result ? "True" : "False") + ",  consentStatus: " + StatusName());
    SendFunnelEvent(EFunnelType::ump_0200_callback_init);
    // The result is tested first, so a failed update does not reach CanRequestAds and its logged
    // error.
    if (result && !CanRequestAds()) {
        log.Call("LoadAndShowConsentFormIfRequired");
        SendFunnelEvent(EFunnelType::ump_0300_call_showpopup);
        LoadAndShowConsentFormIfRequired([doneCallback](const std::optional<std::string>& error) {
            OnFormDismissed(error, doneCallback);
        });
        // Finish is left to OnFormDismissed here; falling through would call the caller back
        // before the form was answered.
        return;
    }
    if (result) {
        SendFunnelEvent(EFunnelType::ump_0220_canrequestads);
        SendStatusStep(EFunnelType::ump_0221_notrequired);
    } else {
        SendFunnelEvent(EFunnelType::ump_0210_failed_init);
    }
    Finish(doneCallback);
}

void UMPHelper::OnFormDismissed(const std::optional<std::string>& error, const DoneCallback& doneCallback) {
    Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("RunUMPProc");
    log.Callback("LoadAndShowConsentFormIfRequired");
    SendFunnelEvent(EFunnelType::ump_0310_callback_shopopup);
    // A form error is reported but does not hold up the caller: both branches go on to Finish.
    if (error) {
        SendFunnelEvent(EFunnelType::ump_0320_haserror);
        log.Error("Failed to load or show consent form");
    } else {
        SendFunnelEvent(EFunnelType::ump_0330_isok);
        SendStatusStep(EFunnelType::ump_0331_notrequired);
        log.Log("consentStatus: " + StatusName());
    }
    log.Log("LoadAndShowConsentFormIfRequired. Done");
    Finish(doneCallback);
}

void UMPHelper::Finish(const DoneCallback& doneCallback) {
    // Runs before the caller's callback, so funnel steps sent from inside that callback are
    // already dropped. A first run whose update or form failed is marked as well.
    MarkedAsNotFirst();
    if (doneCallback) {
        doneCallback();
    }
}

// Adds the status's offset to the first step of a run: 8 with Required gives 10,
// ump_0221_required, and 16 with Obtained gives 17, ump_0331_obtained. The enum values of each run
// must therefore stay consecutive and in this order.
void UMPHelper::SendStatusStep(EFunnelType notRequired) {
    // Each run of status steps lists not required, obtained, required and unknown in this order.
    int offset = 3;
    switch (Consent().Status()) {
        case ConsentStatus::NotRequired:
            offset = 0;
            break;
        case ConsentStatus::Obtained:
            offset = 1;
            break;
        case ConsentStatus::Required:
            offset = 2;
            break;
        case ConsentStatus::Unknown:
            break;
    }
    SendFunnelEvent(static_cast<EFunnelType>(static_cast<int>(notRequired) + offset));
}

// The callback must not be empty, as it is called unchecked. It runs before Init returns when the
// information was already updated.
void UMPHelper::Init(std::function<void(bool)> doneCallback) {
    Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Init");
    log.Begin();
    if (isInited_) {
        log.Stop("Already inited");
        doneCallback(true);
        return;
    }
    _isFirst = !Core::FileSaveUtil::Exists(SAVE_FILE_NAME, true);
    log.Proc(std::string("isfirst: ") + (_isFirst ? "True" : "False"));
    if (_isFirst) {
        // Made before the request goes out, so that the writer is there when the answer leads to
        // Finish.
        CreateComponent();
    }
    RequestUpdate(std::move(doneCallback));
    log.End();
}

void UMPHelper::CreateComponent() {
    Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Init");
    platform::GameObject* object = platform::GameObject::Create("[UMPHelper]");
    // Without an object there is no component; the run then ends in memory only, no marker is
    // written and the next start counts as first again.
    _comp = object != nullptr ? object->AddComponent<_Component>() : nullptr;
    log.Proc(_comp ? "created COMP" : "failed to create comp");
}

void UMPHelper::RequestUpdate(std::function<void(bool)> doneCallback) {
    Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("Init");
    platform::ConsentRequest request;
    if (BuildTools::BuildSetting::IS_DEV()) {
        Consent().Reset();
        log.Proc("FOR DEV");
        request.debugGeographyEea = true;
        request.testDeviceIds = {
            platform::ServiceSettings::Get<std::string>("secrets/consentTestDeviceId", "")};
    } else {
        log.Proc("FOR RELEASE");
    }
    log.Call("ConsentInformation.Update");
    SendFunnelEvent(EFunnelType::ump_0110_call_update);
    // The callback is moved into the lambda because the answer may arrive after this method has
    // returned.
    Consent().Update(request, [done = std::move(doneCallback)](const std::optional<std::string>& error) {
        _logPrinter.GetFuncPrinter("Init").Callback("ConsentInformation.Update");
        SendFunnelEvent(EFunnelType::ump_0111_callback_update);
        if (error) {
            // Matched as a substring, so extra text around the message does not matter. It only
            // silences the error log; the funnel step and the false answer follow either way.
            if (error->find(kAccountConfigurationMessage) == std::string::npos) {
                platform::Log::Error(
                    "[Orrivane.UMPHelper.UpdateConsentStatus] Failed to get the consent info: " + *error);
            }
            SendFunnelEvent(EFunnelType::ump_0112_update_haserror);
            done(false);
            return;
        }
        SendFunnelEvent(EFunnelType::ump_0113_done_update);
        // Must precede done(true): OnInit asks CanRequestAds at once, and that answers false while
        // this flag is unset.
        isInited_ = true;
        done(true);
    });
}

void UMPHelper::LoadAndShowConsentFormIfRequired(FormAnswer onDismissed) {
    Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("LoadAndShowConsentFormIfRequired");
    log.Begin();
    if (CanRequestAds()) {
        log.Stop("true == canRequestAds");
        // Answers like a form dismissed without error, so callers need no separate case for a form
        // that was not needed.
        onDismissed(std::nullopt);
        return;
    }
    log.Call("ConsentForm.Load");
    Consent().LoadForm([answer = std::move(onDismissed)](const std::optional<std::string>& error) {
        if (error) {
            platform::Log::Info(
                "[Orrivane.UMPHelper.LoadAndShowConsentFormIfRequired] Failed to load the form: " + *error);
            answer(error);
            return;
        }
        // The same answer function serves both stages: it gets the load error above, or else is
        // handed on to receive the outcome of showing the form.
        Consent().ShowForm(answer);
    });
}

// Required and Unknown both count as no.
bool UMPHelper::CanRequestAds() {
    if (!isInited_) {
        platform::Log::Error(
            "[Orrivane.UMPHelper.CanRequestAds] You must first initialize the UMPHelper class and then use "
            "the "
            "features.");
        return false;
    }
    const ConsentStatus status = Consent().Status();
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

// Unlike CanRequestAds, this reads the status without checking that an update has succeeded.
bool UMPHelper::IsNotRequiredStatus() {
    return Consent().Status() == ConsentStatus::NotRequired;
}

void UMPHelper::MarkedAsNotFirst() {
    if (!_isFirst) {
        return;
    }
    if (_comp) {
        // Comes before the flag is cleared below, because the component checks the same flag and
        // would otherwise skip the marker.
        _comp->MarkedAsNotFirst();
    }
    _isFirst = false;
}

void UMPHelper::SendFunnelEvent(EFunnelType type) {
    // Outside a first run the step is dropped silently, so callers send steps without checking.
    if (_isFirst) {
        AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Normal, EFunnelAction::Start,
                                                       platform::Enum<EFunnelType>::Name(type));
    }
}

std::string UMPHelper::StatusName() {
    // Goes through the enum's JSON form, which must be a string; a numeric form would make get
    // throw.
    return nlohmann::json(Consent().Status()).get<std::string>();
}

}  // namespace Orrivane::Ads
