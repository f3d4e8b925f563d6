#pragma once

#include <functional>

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
    // The SDK has been started; stays set for the process.
    static inline bool IsInited = false;

    // Answers true at once when the SDK is started, false at once when a start is already reserved;
    // otherwise reserves the start, and `doneCallback` receives true once it has run.
    static void TryInit(std::function<void(bool)> doneCallback);
    // No device is supported in this build, so opting in never succeeds.
    static bool IsSupportedDevice() { return false; }

    // Runs the reserved start, when there is one; the helper object calls it once a frame.
    static void RunReserved();

private:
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
    static inline bool reservedInit_ = false;
    static inline std::function<void(bool)> initCallback_;
};

}  // namespace Orrivane::BrightData
