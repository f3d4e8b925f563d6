#pragma once

#include <functional>

#include "framework/app/LogClassPrinter.h"
#include "framework/purchases/ECurrencyCode.h"

namespace Orrivane::LaunchOps::IAP_v2 {

// The publisher's purchase helper: settles the currency whose catalogue prices the game shows.
class PurchaseHelper {
public:
    // The currency used for prices and product ids; unknown until the first InitCurrencyCode.
    static inline ECurrencyCode CurrencyCodeEnum = ECurrencyCode::unknown;

    // Whether the currency is settled.
    static bool IsInitedCurrencyCodeEnum() { return CurrencyCodeEnum != ECurrencyCode::unknown; }
    // Settles the currency, unless it is settled and `forced` is off, then calls `doneCallback` (may be
    // empty). The store reports no currency for any product yet, so an unsettled currency becomes usd.
    static void InitCurrencyCode(const std::function<void()>& doneCallback, bool forced);

private:
    static Util::LogClassPrinter& Printer();
};

}  // namespace Orrivane::LaunchOps::IAP_v2
