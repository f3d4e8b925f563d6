/*
 * Logs earned and spent virtual currency by sending both directions through one private static
 * method, so their entries differ only in the flow word.
 */
#pragma once

#include "framework/analytics/Handlers/IResourceEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The log-only side of the virtual-currency reports.
class ResourceEventHandler_Dummy : public IResourceEventHandler {
public:
    void Source(const std::string& currency, int amount, const std::string& placement,
                const std::string& itemId) override {
        Trace("Source", currency, amount, placement, itemId);
    }
    void Sink(const std::string& currency, int amount, const std::string& placement,
              const std::string& itemId) override {
        Trace("Sink", currency, amount, placement, itemId);
    }

private:
    // `flow` is joined to a std::string, so it must be a non-null, terminated text; both callers
    // pass literals.
    static void Trace(const char* flow, const std::string& currency, int amount, const std::string& placement,
                      const std::string& itemId);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
