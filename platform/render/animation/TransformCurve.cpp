/*
 * Builds a curve from JSON and writes its value at a given time into one property of a transform.
 * Read refuses an empty key list because Evaluate uses the first and last keys, and the
 * constructor sorts the keys because Evaluate searches them by halving.
 */
#include "platform/render/animation/TransformCurve.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/objects/Transform.h"

namespace platform {

namespace {

TransformProperty PropertyNamed(const std::string& name) {
    if (name == "localPosition") {
        return TransformProperty::LocalPosition;
    }
    if (name == "localEulerAngles") {
        return TransformProperty::LocalEulerAngles;
    }
    if (name == "localScale") {
        return TransformProperty::LocalScale;
    }
    throw std::invalid_argument("unknown property '" + name + "'");
}

Vector3 VectorOf(const nlohmann::json& json) {
    if (!json.is_array() || json.size() != 3) {
        throw std::invalid_argument("a key value is not three numbers");
    }
    return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
}

}  // namespace

TransformCurve::TransformCurve(std::string path, TransformProperty property, std::vector<TransformKey> keys)
    : path_(std::move(path)), property_(property), keys_(std::move(keys)) {
    // A stable sort keeps keys of equal time in the order given, so two keys at one time make a
    // jump from the first value to the second.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const TransformKey& a, const TransformKey& b) { return a.time < b.time; });
}

TransformCurve TransformCurve::Read(const nlohmann::json& json) {
    std::vector<TransformKey> keys;
    for (const auto& key : json.at("keys")) {
        keys.push_back({key.at("time").get<float>(), VectorOf(key.at("value"))});
    }
    if (keys.empty()) {
        throw std::invalid_argument("a curve without keys");
    }
    // A missing path means the animated object itself, but a missing property throws.
    return TransformCurve(json.value("path", std::string()),
                          PropertyNamed(json.at("property").get<std::string>()), std::move(keys));
}

Vector3 TransformCurve::Evaluate(float time) const {
    // Finds the first key later than the time. A time exactly on a key therefore takes that key as
    // the earlier one, with t at 0.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const TransformKey& key) { return t < key.time; });
    if (after == keys_.begin()) {
        return keys_.front().value;
    }
    if (after == keys_.end()) {
        return keys_.back().value;
    }
    const TransformKey& before = *(after - 1);
    // Keys at 1 and 3 give t = 0.25 at time 1.5. The divisor is above zero because the earlier key
    // is not after the time and the later one is.
    const float t = (time - before.time) / (after->time - before.time);
    return Vector3::LerpUnclamped(before.value, after->value, t);
}

void TransformCurve::Apply(Transform& target, float time) const {
    const Vector3 value = Evaluate(time);
    switch (property_) {
        case TransformProperty::LocalPosition:
            target.set_localPosition(value);
            break;
        case TransformProperty::LocalEulerAngles:
            // The angles were blended as plain numbers, so halfway from 350 to 10 is 180, not 0.
            target.set_localEulerAngles(value);
            break;
        case TransformProperty::LocalScale:
            target.set_localScale(value);
            break;
    }
}

}  // namespace platform
