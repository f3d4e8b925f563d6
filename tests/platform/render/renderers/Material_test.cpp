/*
 * Checks that a Material keeps its properties by name, that an instance is separate from its
 * source, and how reads of absent properties are answered.
 */
#include "platform/render/renderers/Material.h"

#include <gtest/gtest.h>

#include "tests/support/CoreFixture.h"

namespace {

using platform::Color;
using platform::LogType;
using platform::Material;
using platform::testing::LogRecorder;

class MaterialTest : public platform::testing::CoreTest {};

// The instance takes over the queue and properties, and its name gains " (Instance)". Changing its
// alpha to 0.3 must leave the shared material at 1, or each object using that material would fade
// too.
TEST_F(MaterialTest, PropertiesAreKeptByNameAndAnInstanceIsAnIndependentCopy) {
    Material shared("Roof", "Custom/Fade");
    shared.set_renderQueue(3000);
    shared.set_color({1.0f, 0.5f, 0.25f, 1.0f});
    shared.SetFloat("_RenderingMode", 2.0f);
    const auto instance = Material::InstanceOf(shared);
    instance->set_color({1.0f, 0.5f, 0.25f, 0.3f});
    EXPECT_EQ(instance->name(), "Roof (Instance)");
    EXPECT_EQ(instance->renderQueue(), 3000);
    EXPECT_TRUE(instance->HasProperty("_RenderingMode"));
    EXPECT_FLOAT_EQ(instance->color().a, 0.3f);
    EXPECT_FLOAT_EQ(shared.color().a, 1.0f);
}

// Asking with HasProperty is silent; the two reads log one error each and still return a usable
// value, the clear colour and 0.
TEST_F(MaterialTest, AMissingPropertyIsReportedAndReadsAsNothing) {
    LogRecorder log;
    const Material plain("Ground", "Standard");
    EXPECT_FALSE(plain.HasProperty("_Color"));
    EXPECT_EQ(plain.GetColor("_Color"), Color::clear());
    EXPECT_FLOAT_EQ(plain.GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(log.count(LogType::Error), 2);
}

}  // namespace
