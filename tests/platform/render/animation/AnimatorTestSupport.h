#pragma once

#include <string>
#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/TypeRegistry.h"

namespace testing_support {

// A component that clip events call: it notes each call with the frame it came in.
class ClipListener : public platform::Behaviour {
public:
    struct Call {
        std::string method;
        int argument;
        int frame;
    };

    void Ping() { calls.push_back({"Ping", 0, platform::Time::frameCount()}); }
    void Count(int value) { calls.push_back({"Count", value, platform::Time::frameCount()}); }

    static void Register() {
        platform::TypeRegistry::Register<ClipListener>("Tests.ClipListener")
            .Method("Ping", &ClipListener::Ping)
            .Method("Count", &ClipListener::Count);
    }

    std::vector<Call> calls;
};

}  // namespace testing_support
