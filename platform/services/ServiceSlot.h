#pragma once

#include <memory>
#include <utility>

namespace platform {

// Holds one service of the registry: a test's double when one was installed, else the default
// implementation that `make` builds on first use.
template <typename Interface>
class ServiceSlot {
public:
    // Builds the default service.
    using Factory = std::unique_ptr<Interface> (*)();

private:
    Factory make_;
    std::unique_ptr<Interface> service_;

public:
    explicit ServiceSlot(Factory make) : make_(make) {}

    // The installed service, making the default one when none is.
    Interface& Get() {
        if (!service_) {
            service_ = make_();
        }
        return *service_;
    }
    // Puts `service` in place of whatever was there.
    void Install(std::unique_ptr<Interface> service) { service_ = std::move(service); }
    // Drops the service; the next Get makes a fresh default one.
    void Reset() { service_.reset(); }
};

}  // namespace platform
