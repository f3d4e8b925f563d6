#include "platform/core/objects/FieldIO.h"

#include <optional>

#include <gtest/gtest.h>

#include "platform/runtime/maths/AnimationCurve.h"

namespace platform {
namespace {

// No references in these records.
class NoReferences : public ReferenceTable {
public:
    Object* Resolve(const nlohmann::json&) const override { return nullptr; }
    nlohmann::json Describe(const Object&) const override { return nullptr; }
};

// A record with a curve and an optional one.
struct CurveRecord {
    AnimationCurve curve;
    std::optional<AnimationCurve> maybe = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    void Serialize(FieldVisitor& visitor) {
        visitor.Field("curve", curve);
        visitor.Field("maybe", maybe);
    }
};

CurveRecord Read(const nlohmann::json& fields) {
    NoReferences references;
    FieldVisitor visitor = FieldVisitor::Reading(fields, references, "test");
    CurveRecord record;
    record.Serialize(visitor);
    return record;
}

TEST(FieldIOTest, CurvesReadTheirKeysAndWrapModesWithDefaultsForMissingMembers) {
    const CurveRecord record = Read(nlohmann::json::parse(R"({"curve": {
        "keys": [{"time": 1, "value": 2, "inTangent": 0.5, "weightedMode": 3}, {"time": 0, "value": 0}],
        "postWrapMode": 2}, "maybe": null})"));
    ASSERT_EQ(record.curve.keys().size(), 2u);
    const Keyframe& last = record.curve.keys()[1];
    EXPECT_EQ(last.time, 1.0f);
    EXPECT_EQ(last.value, 2.0f);
    EXPECT_EQ(last.inTangent, 0.5f);
    EXPECT_EQ(last.outTangent, 0.0f);
    EXPECT_EQ(last.inWeight, 1.0f / 3.0f);
    EXPECT_EQ(last.weightedMode, WeightedMode::Both);
    EXPECT_EQ(record.curve.postWrapMode(), WrapMode::Loop);
    EXPECT_EQ(record.curve.preWrapMode(), WrapMode::Clamp);
    EXPECT_FALSE(record.maybe.has_value());
}

TEST(FieldIOTest, AMissingOptionalKeepsItsValueAndCurvesWriteBackWhatTheyRead) {
    const CurveRecord read = Read(nlohmann::json::parse(R"({"curve": {"keys": [{"time": 0, "value": 3}]}})"));
    EXPECT_TRUE(read.maybe.has_value());

    CurveRecord copy = read;
    copy.maybe.reset();
    nlohmann::json written = nlohmann::json::object();
    NoReferences references;
    FieldVisitor writer = FieldVisitor::Writing(written, references, "test");
    copy.Serialize(writer);
    EXPECT_TRUE(written["maybe"].is_null());
    const CurveRecord again = Read(written);
    ASSERT_EQ(again.curve.keys().size(), 1u);
    EXPECT_EQ(again.curve.keys()[0].value, 3.0f);
}

}  // namespace
}  // namespace platform
