/*
 * Routes currency gains and spendings into one shared Send, which differs between them only in the
 * flow text it receives.
 */
#pragma once

#include "framework/analytics/Handlers/IResourceEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// The live-ops service's side of the virtual-currency reports: custom events "Source" and "Sink".
class ResourceEventHandler_ByteBrew : public IResourceEventHandler {
public:
    void Source(const std::string& currency, int amount, const std::string& placement,
                const std::string& itemId) override {
        Send("Source", currency, amount, placement, itemId);
    }
    void Sink(const std::string& currency, int amount, const std::string& placement,
              const std::string& itemId) override {
        Send("Sink", currency, amount, placement, itemId);
    }

private:
    // The flow becomes the custom event's name, so changing the texts passed by Source or Sink
    // renames the events the service receives.
    static void Send(const char* flow, const std::string& currency, int amount, const std::string& placement,
                     const std::string& itemId);
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
