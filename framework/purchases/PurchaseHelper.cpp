#include "framework/purchases/PurchaseHelper.h"

#include "framework/app/FuncLogPrinter.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::LaunchOps::IAP_v2 {

void PurchaseHelper::InitCurrencyCode(const std::function<void()>& doneCallback, bool forced) {
    const Util::FuncLogPrinter& log = Printer().GetFuncPrinter("InitCurrencyCode");
    log.Begin(std::string("forced: ") + (forced ? "True" : "False"));
    if (IsInitedCurrencyCodeEnum() && !forced) {
        log.Stop("Already inited and not forced");
    } else {
        if (!IsInitedCurrencyCodeEnum()) {
            CurrencyCodeEnum = ECurrencyCode::usd;
            log.Log("find currencyCode. currencyCodeEnum: " +
                    platform::Enum<ECurrencyCode>::Name(CurrencyCodeEnum));
        }
        log.End();
    }
    if (doneCallback) {
        doneCallback();
    }
}

Util::LogClassPrinter& PurchaseHelper::Printer() {
    static Util::LogClassPrinter printer("PurchaseHelper", "#77aaff");
    return printer;
}

}  // namespace Orrivane::LaunchOps::IAP_v2
