/*
 * Converts an animation curve to and from JSON. Read checks the shape, builds the keys and wrap
 * modes into a fresh curve and moves it into the target at the end, so a throw on the way leaves
 * the target as it was. Write does the reverse, one object per key, with the wrap modes as
 * integers.
 */
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FieldIO.h"
#include "platform/runtime/AnimationCurve.h"
#include "platform/runtime/JsonValue.h"

namespace platform {

// A curve field in a file: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...],
// "preWrapMode": 1, "postWrapMode": 1}. A weighted key also gives "inWeight", "outWeight" and
// "weightedMode"; missing members keep the defaults of a key and of a curve.
template <>
struct FieldIO<AnimationCurve> {
    static constexpr bool kNullable = false;
    static void Read(const nlohmann::json& json, AnimationCurve& value, FieldVisitor& /*visitor*/) {
        // Any other kind of value throws the library's own type error, so a caller can catch it
        // like any failed conversion.
        if (!json.is_object()) {
            throw nlohmann::json::type_error::create(302, "expected a curve object", &json);
        }
        std::vector<Keyframe> keys;
        // Without a "keys" member the loop runs over an empty array, and the curve is built from
        // no keys.
        for (const nlohmann::json& entry : json.value("keys", nlohmann::json::array())) {
            keys.push_back(ReadKey(entry));
        }
        AnimationCurve curve(std::move(keys));
        curve.set_preWrapMode(ReadMode(json, "preWrapMode"));
        curve.set_postWrapMode(ReadMode(json, "postWrapMode"));
        value = std::move(curve);
    }
    static nlohmann::json Write(const AnimationCurve& value, FieldVisitor& /*visitor*/) {
        nlohmann::json keys = nlohmann::json::array();
        for (const Keyframe& key : value.keys()) {
            keys.push_back(WriteKey(key));
        }
        return {{"keys", keys},
                {"preWrapMode", static_cast<int>(value.preWrapMode())},
                {"postWrapMode", static_cast<int>(value.postWrapMode())}};
    }

private:
    static Keyframe ReadKey(const nlohmann::json& entry) {
        if (!entry.is_object()) {
            throw nlohmann::json::type_error::create(302, "expected a key object", &entry);
        }
        // Starts from the defaults of a key, so an entry holding just "time" and "value" keeps
        // default tangents and weights.
        Keyframe key;
        Member(entry, "time", key.time);
        Member(entry, "value", key.value);
        Member(entry, "inTangent", key.inTangent);
        Member(entry, "outTangent", key.outTangent);
        Member(entry, "inWeight", key.inWeight);
        Member(entry, "outWeight", key.outWeight);
        Member(entry, "weightedMode", key.weightedMode);
        return key;
    }
    static nlohmann::json WriteKey(const Keyframe& key) {
        nlohmann::json entry = {{"time", key.time},
                                {"value", key.value},
                                {"inTangent", key.inTangent},
                                {"outTangent", key.outTangent}};
        // The weights of an unweighted key are left out, so reading the file back gives it the
        // default weights.
        if (key.weightedMode != WeightedMode::None) {
            entry["inWeight"] = key.inWeight;
            entry["outWeight"] = key.outWeight;
            entry["weightedMode"] = static_cast<int>(key.weightedMode);
        }
        return entry;
    }
    static WrapMode ReadMode(const nlohmann::json& json, const char* name) {
        WrapMode mode = WrapMode::Clamp;
        Member(json, name, mode);
        return mode;
    }
    template <typename T>
    static void Member(const nlohmann::json& object, const char* name, T& value) {
        // An absent member leaves `value` untouched, which is how the caller's default survives.
        // One that is present goes to JsonValue::Read, even when it is null.
        if (const auto found = object.find(name); found != object.end()) {
            JsonValue::Read(*found, value);
        }
    }
};

}  // namespace platform
