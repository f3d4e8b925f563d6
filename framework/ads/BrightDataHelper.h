#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/app/LogClassPrinter.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace Orrivane::BrightData {

// The framework's wrapper over the web-indexing SDK, which works with the player's opt-in; it starts the
// SDK with the SDK's own consent screen skipped. Callers reserve a start and hear the answer through their
// callback: a helper object that survives scene loads runs the reservation on its next per-frame step, so
// the answer never comes from inside the request. Main thread only.
class BrightDataHelper {
public:
    // What the device lets the player choose; no device is supported in this build.
    enum class EDeviceStatus { NoSelections = 0, Agreed = 1, Disagreed = 2, NotSupportedDevice = 3 };

    // The SDK has been started; stays set for the process.
    static inline bool IsInited = false;

    // Answers true at once when the SDK is started, false at once when a start is already reserved;
    // otherwise reserves the start, and `doneCallback` receives true once it has run.
    static void TryInit(std::function<void(bool)> doneCallback);
    // Reserves an opt-in, which answers false (no device is supported); false at once when one is
    // already reserved.
    static void TryOptIn(std::function<void(bool)> doneCallBack);
    // Reserves an opt-out, which runs the SDK's opt-out and answers true; false at once when one is
    // already reserved.
    static void TryOptOut(std::function<void(bool)> doneCallback);
    // Tells the SDK that its consent screen was shown.
    static void NotifyConsentShown();
    // No device is supported in this build, so opting in never succeeds.
    static bool IsSupportedDevice() { return false; }
    // The device's status: always NotSupportedDevice.
    static EDeviceStatus DeviceStatusEnum();

    // Runs what is reserved, start first, then opt-in, then opt-out; the helper object calls it once a
    // frame.
    static void RunReserved();

private:
    // One reserved request with its caller's callback.
    struct Reservation {
        bool reserved;
        std::function<void(bool)> callback;
    };

    // Reserves `reservation` for `operation`, or answers false at once when it is already reserved.
    static void Reserve(Reservation& reservation, const std::string& operation,
                        std::function<void(bool)> callback);
    // Answers and drops `reservation` when it is reserved, after running `run`.
    static void Run(Reservation& reservation, const std::function<bool()>& run);
    // The opt-in: unsupported on every device.
    static bool OptIn();
    // The opt-out through the SDK.
    static bool OptOut();
    // Makes the helper object once and keeps it across scene loads.
    static void CreateComponent();
    // Starts the SDK with the consent-screen settings and marks it started.
    static void StartSdk();
    // The consent-screen settings the SDK starts with.
    static nlohmann::json ConsentScreen();
    // The SDK's report of a choice the player made.
    static void ChoiceChanged(int choice);

    static Util::LogClassPrinter& Printer();

    static inline platform::Ref<platform::GameObject> helperObject_;
    static inline Reservation init_{};
    static inline Reservation optIn_{};
    static inline Reservation optOut_{};
};

}  // namespace Orrivane::BrightData
