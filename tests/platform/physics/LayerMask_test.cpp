/*
 * Checks the translation between layer names, layer numbers and bit masks, in code and when a
 * scene's fields are read. A layer's number is the position of its bit in the mask, so names are
 * looked up first and then shifted into place.
 */
#include "platform/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "platform/core/objects/TypeRegistry.h"
#include "tests/support/PhysicsFixture.h"

namespace {

using platform::LayerMask;
using platform::LogType;

class LayerMaskTest : public testing_support::PhysicsFixture {};

TEST_F(LayerMaskTest, NamesAndNumbersAnswerEachOther) {
    for (const char* name : {"Default", "Player", "Worker", "Item", "MaintenanceTrigger", "Door", "DoorOpen",
                             "Guest", "Ground", "UI"}) {
        const int layer = LayerMask::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    // An unknown name gives -1, which must not be used as a shift count. In the other direction, a
    // number without a name, such as 3, and one outside 0 to 31 both give an empty string.
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerMaskTest, GetMaskSetsTheBitsOfKnownNamesAndReportsTheRest) {
    const int player = LayerMask::NameToLayer("Player");
    const int item = LayerMask::NameToLayer("Item");
    platform::testing::LogRecorder log;
    // The name that matches no layer adds no bit and logs one error, while the other two still
    // count.
    EXPECT_EQ(LayerMask::GetMask("Player", std::string("Item"), "Plyer"), (1 << player) | (1 << item));
    EXPECT_EQ(log.count(LogType::Error), 1);
    EXPECT_EQ(LayerMask::GetMask(), 0);
}

TEST_F(LayerMaskTest, ALastLayerMaskIsANegativeNumber) {
    // SetNames takes the whole table, so the test changes one entry in a copy of the built-in
    // names and the others keep their layers.
    std::array<std::string, LayerMask::kLayerCount> names = LayerMask::BuiltInNames();
    names[31] = "Top";
    LayerMask::SetNames(names);
    // Layer 31 is the sign bit, so a mask has to be tested against zero with != and not with >.
    EXPECT_EQ(LayerMask::GetMask("Top"), std::numeric_limits<int>::min());
}

// A component with layer-mask fields, as the occlusion check's ray mask is set on the scene.
class Caster : public platform::Behaviour {
public:
    LayerMask bits;
    LayerMask names;
    // The starting value differs from zero so that a field that was left alone can be told from
    // one that was reset.
    LayerMask bad = 7;
    void Serialize(platform::FieldVisitor& visitor) override {
        visitor.Field("bits", bits);
        visitor.Field("names", names);
        visitor.Field("bad", bad);
    }
};

TEST_F(LayerMaskTest, FieldsReadBitsOrNames) {
    platform::TypeRegistry::Register<Caster>("Tests.Caster");
    // A mask may be written as a number or as a list of names. A single bare name is neither, so
    // that field keeps its 7 and one warning is logged.
    WriteAsset("Scenes/Cast.json", R"({"objects": [{"name": "Camera", "components": [
        {"type": "Tests.Caster", "fields": {"bits": 5, "names": ["Player", "Item"], "bad": "Player"}}]}]})");
    platform::testing::LogRecorder log;
    ASSERT_TRUE(engine().scenes().LoadNow("Cast"));
    const auto* caster = platform::GameObject::Find("Camera")->GetComponent<Caster>();
    EXPECT_EQ(caster->bits.value, 5);
    EXPECT_EQ(caster->names.value, LayerMask::GetMask("Player", "Item"));
    EXPECT_EQ(caster->bad.value, 7);
    EXPECT_EQ(log.count(LogType::Warning), 1);
}

}  // namespace
