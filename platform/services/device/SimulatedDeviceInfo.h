#pragma once

#include <string>

#include "platform/services/SimulatedService.h"
#include "platform/services/device/DeviceInfo.h"

namespace platform {

// The device offline: its answers come from the "DeviceInfo" section of services.json, and each question
// is journalled.
class SimulatedDeviceInfo : public DeviceInfo, private SimulatedService {
public:
    // Reads its settings from the current services.json.
    SimulatedDeviceInfo() : SimulatedService("DeviceInfo") {}

    // The DeviceInfo calls, simulated as above.
    std::string DeviceUniqueIdentifier() override { return Answer("deviceUniqueIdentifier", "sim-device"); }
    std::string OperatingSystem() override { return Answer("operatingSystem", "Android OS 14 / API-34"); }
    std::string DeviceModel() override { return Answer("deviceModel", "Simulated Phone"); }

private:
    // The setting at `key`, journalled as the answer to the question of the same name.
    std::string Answer(const char* key, const char* fallback) {
        auto value = Setting<std::string>(key, fallback);
        Record(key, {{"value", value}});
        return value;
    }
};

}  // namespace platform
