/*
 * Passes small records through FieldVisitor in its three uses: reading from JSON, writing to JSON
 * and copying one record onto another. A record lists its fields once, in Serialize, and the same
 * method serves every direction, so what a field does depends on the visitor it is given. The
 * tests look at what survives each way: defaults for missing members, optionals that are null or
 * absent, and references that a copy must point at new objects.
 */
#include "platform/core/objects/FieldIO.h"

#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/objects/Event.h"
#include "platform/runtime/maths/AnimationCurve.h"

namespace platform {
namespace {

// No references in these records.
class NoReferences : public ReferenceTable {
public:
    // Any reference reads as empty and is written as null, which is enough for records that hold
    // none.
    Object* Resolve(const nlohmann::json&) const override { return nullptr; }
    nlohmann::json Describe(const Object&) const override { return nullptr; }
};

// A record with a curve and an optional one.
struct CurveRecord {
    AnimationCurve curve;
    // Starts with a value, so a test can tell a null in the JSON, which empties it, from a missing
    // member, which leaves it alone.
    std::optional<AnimationCurve> maybe = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    void Serialize(FieldVisitor& visitor) {
        visitor.Field("curve", curve);
        visitor.Field("maybe", maybe);
    }
};

// The record starts from its member defaults, and those stay wherever the JSON has no such field.
CurveRecord Read(const nlohmann::json& fields) {
    NoReferences references;
    FieldVisitor visitor = FieldVisitor::Reading(fields, references, "test");
    CurveRecord record;
    record.Serialize(visitor);
    return record;
}

TEST(FieldIOTest, CurvesReadTheirKeysAndWrapModesWithDefaultsForMissingMembers) {
    // The keys are given in falling time order, 1 before 0, and keys()[1] below is the one at time
    // 1: the curve holds them sorted by time.
    const CurveRecord record = Read(nlohmann::json::parse(R"({"curve": {
        "keys": [{"time": 1, "value": 2, "inTangent": 0.5, "weightedMode": 3}, {"time": 0, "value": 0}],
        "postWrapMode": 2}, "maybe": null})"));
    ASSERT_EQ(record.curve.keys().size(), 2u);
    const Keyframe& last = record.curve.keys()[1];
    EXPECT_EQ(last.time, 1.0f);
    EXPECT_EQ(last.value, 2.0f);
    EXPECT_EQ(last.inTangent, 0.5f);
    // The JSON gives this key no outTangent or inWeight, so these two are defaults: 0 and one
    // third.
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
    // An empty optional has to be written as an explicit null. Were it left out, reading the JSON
    // back would keep the default curve.
    EXPECT_TRUE(written["maybe"].is_null());
    const CurveRecord again = Read(written);
    ASSERT_EQ(again.curve.keys().size(), 1u);
    EXPECT_EQ(again.curve.keys()[0].value, 3.0f);
}

// A reference with a weight, as a nested record.
struct Link {
    Ref<Object> target;
    int weight = 0;
    void Serialize(FieldVisitor& visitor) {
        visitor.Field("target", target);
        visitor.Field("weight", weight);
    }
};

// Links in every container, a curve, an event, and a value that travels as a temporary.
struct Links {
    std::vector<Link> list;
    std::map<std::string, Link> named;
    std::optional<Link> spare;
    // Holds a value by default, so a copy from an empty optional must actively clear it.
    std::optional<Link> none = Link{nullptr, 1};
    AnimationCurve curve;
    Event<> changed;
    int half = 0;
    void Serialize(FieldVisitor& visitor) {
        visitor.Field("list", list);
        visitor.Field("named", named);
        visitor.Field("spare", spare);
        visitor.Field("none", none);
        visitor.Field("curve", curve);
        visitor.Field("changed", changed);
        // This local is gone when Serialize returns, so a copy has to carry its value and not its
        // address. With half at 21 it passes on 42, which the receiving side halves back to 21.
        int doubled = half * 2;
        visitor.Field("doubled", doubled);
        // Assign only while fields are being filled in; a visitor that takes values out must leave
        // the record unchanged.
        if (visitor.reading()) {
            half = doubled / 2;
        }
    }
};

TEST(FieldIOTest, CopiesPointReferencesInsideTheTreeAtTheCopiesEveryWhereTheyNest) {
    Object inside;
    Object insideCopy;
    Object outside;
    auto gone = std::make_unique<Object>();
    Links original;
    original.list = {{&inside, 1}, {&outside, 2}, {gone.get(), 3}};
    original.named = {{"in", {&inside, 4}}};
    original.spare = Link{&outside, 5};
    original.none.reset();
    original.curve = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 3.0f);
    original.curve.set_postWrapMode(WrapMode::Loop);
    original.changed.AddPersistentListener({&inside, "Open", 2});
    original.changed.AddPersistentListener({&outside, "Close", nullptr});
    original.half = 21;
    // Destroyed after the list has taken its reference and before the copy, so the third link is
    // dead while its weight of 3 still has to arrive.
    gone.reset();

    // Only inside has a counterpart. References to outside are not in the map and keep pointing at
    // the same object.
    const FieldVisitor::CopyMap copies{{&inside, &insideCopy}};
    std::pmr::monotonic_buffer_resource arena;
    Links copy;
    // An entry from before the copy: the list must be replaced, not appended to, so the size below
    // is 3 and not 4.
    copy.list = {{&outside, 9}};
    FieldVisitor::Copy(original, copy, copies, arena, "test");

    ASSERT_EQ(copy.list.size(), 3u);
    EXPECT_EQ(copy.list[0].target.Get(), &insideCopy);
    EXPECT_EQ(copy.list[1].target.Get(), &outside);
    EXPECT_TRUE(copy.list[2].target.IsUnset()) << "a dead reference stays empty";
    EXPECT_EQ(copy.list[2].weight, 3);
    EXPECT_EQ(copy.named.at("in").target.Get(), &insideCopy);
    EXPECT_EQ(copy.named.at("in").weight, 4);
    ASSERT_TRUE(copy.spare.has_value());
    EXPECT_EQ(copy.spare->target.Get(), &outside);
    EXPECT_FALSE(copy.none.has_value());
    EXPECT_EQ(copy.curve.keys().size(), 2u);
    // Time 2 is the last key itself, so the looping curve still gives its end value 3 instead of
    // wrapping to the 1 at its start.
    EXPECT_EQ(copy.curve.Evaluate(2.0f), 3.0f);
    EXPECT_EQ(copy.curve.postWrapMode(), WrapMode::Loop);
    const auto& listeners = copy.changed.persistentListeners();
    ASSERT_EQ(listeners.size(), 2u);
    // Listeners bound in an event follow the same mapping as plain reference fields, with their
    // arguments and method names kept.
    EXPECT_EQ(listeners[0].target.Get(), &insideCopy);
    EXPECT_EQ(listeners[0].argument, 2);
    EXPECT_EQ(listeners[1].target.Get(), &outside);
    EXPECT_EQ(listeners[1].method, "Close");
    EXPECT_EQ(copy.half, 21);
}

}  // namespace
}  // namespace platform
