#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/Handlers/IEventHandler.h"

namespace Orrivane::Core::AnalyticsV2::Handlers {

// One service's side of the design events. The eight shapes of a report (an event name after none to
// three categories, with or without a value) all come to one design event.
class IDesignEventHandler : public IEventHandler {
public:
    // One design event: its categories, main first, its name and its value when it has one.
    struct DesignEvent {
        std::vector<std::string> categories;
        std::string eventName;
        std::optional<float> eventValue;
    };

    void SendEvent(const std::string& eventName) { Send({{}, eventName, std::nullopt}); }
    void SendEvent(const std::string& eventName, float eventValue) { Send({{}, eventName, eventValue}); }
    void SendEvent(const std::string& category, const std::string& eventName) {
        Send({{category}, eventName, std::nullopt});
    }
    void SendEvent(const std::string& category, const std::string& eventName, float eventValue) {
        Send({{category}, eventName, eventValue});
    }
    void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                   const std::string& eventName) {
        Send({{mainCategory, subCategory}, eventName, std::nullopt});
    }
    void SendEvent(const std::string& mainCategory, const std::string& subCategory,
                   const std::string& eventName, float eventValue) {
        Send({{mainCategory, subCategory}, eventName, eventValue});
    }
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                   const std::string& subCategory2, const std::string& eventName) {
        Send({{mainCategory, subCategory1, subCategory2}, eventName, std::nullopt});
    }
    void SendEvent(const std::string& mainCategory, const std::string& subCategory1,
                   const std::string& subCategory2, const std::string& eventName, float eventValue) {
        Send({{mainCategory, subCategory1, subCategory2}, eventName, eventValue});
    }

protected:
    // Sends one design event to the service.
    virtual void Send(const DesignEvent& event) = 0;
};

}  // namespace Orrivane::Core::AnalyticsV2::Handlers
