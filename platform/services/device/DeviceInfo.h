#pragma once

#include <string>

namespace platform {

// What the platform tells about the device.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    // The platform's unique identifier of this device.
    virtual std::string DeviceUniqueIdentifier() = 0;
    // The operating system's description, with its version.
    virtual std::string OperatingSystem() = 0;
    // The device's model name.
    virtual std::string DeviceModel() = 0;
};

}  // namespace platform
