#include "platform/core/objects/TypeRegistry.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/objects/ScriptableObject.h"
#include "tests/support/Recorder.h"

namespace {

using platform::TypeRegistry;
using testing_support::Recorder;

// A settings asset: a registered type that is no component.
class Tuning : public platform::ScriptableObject {
public:
    static void Register() { TypeRegistry::Register<Tuning>("Tests.Tuning"); }
};

// Types are found by any view of their name; a component type makes a component each time it is asked,
// and a type that is no component is refused each time (whether a type is one is learned from the first
// object made and kept), while it still makes its own objects.
TEST(TypeRegistryTest, ComponentsAreMadeAndOtherTypesRefusedEveryTimeTheyAreAsked) {
    Recorder::Register();
    Tuning::Register();
    const std::string line = "Tests.Recorder;Tests.Tuning";
    const std::string_view recorderName = std::string_view(line).substr(0, 14);
    const std::string_view tuningName = std::string_view(line).substr(15);
    ASSERT_NE(TypeRegistry::Find(recorderName), nullptr);
    EXPECT_EQ(TypeRegistry::Find(recorderName)->name, "Tests.Recorder");
    EXPECT_EQ(TypeRegistry::Find("Tests.Record"), nullptr);
    for (int round = 0; round < 3; ++round) {
        const std::unique_ptr<platform::Component> recorder = TypeRegistry::CreateComponent(recorderName);
        ASSERT_NE(recorder, nullptr) << round;
        EXPECT_NE(dynamic_cast<Recorder*>(recorder.get()), nullptr) << round;
        EXPECT_EQ(TypeRegistry::CreateComponent(tuningName), nullptr) << round;
        const std::unique_ptr<platform::Object> tuning = TypeRegistry::Create(tuningName);
        EXPECT_NE(dynamic_cast<Tuning*>(tuning.get()), nullptr) << round;
        EXPECT_EQ(TypeRegistry::CreateComponent("Tests.Unknown"), nullptr) << round;
    }
}

}  // namespace
