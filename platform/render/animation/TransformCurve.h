#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/maths/Vector3.h"

namespace platform {

class Transform;

// The part of a transform a curve drives.
enum class TransformProperty { LocalPosition, LocalEulerAngles, LocalScale };

// One key of a curve: the value at a clip time.
struct TransformKey {
    // Seconds into the clip.
    float time = 0.0f;
    // The property's value there.
    Vector3 value;
};

// Key frames that drive one property of the transform at `path` below the animated object ("" is the
// object itself), linear between keys and held before the first and after the last.
class TransformCurve {
private:
    std::string path_;
    TransformProperty property_ = TransformProperty::LocalPosition;
    std::vector<TransformKey> keys_;

public:
    // A curve over `keys` in any order.
    TransformCurve(std::string path, TransformProperty property, std::vector<TransformKey> keys);

    // Reads {"path", "property", "keys": [{"time", "value": [x, y, z]}]}; throws std::invalid_argument
    // (or a JSON error) on a curve it cannot use.
    static TransformCurve Read(const nlohmann::json& json);

    // The slash-separated names from the animated object to the driven transform.
    const std::string& path() const { return path_; }
    // What the curve drives.
    TransformProperty property() const { return property_; }
    // The value at a clip time.
    Vector3 Evaluate(float time) const;
    // Sets the driven property of `target` to its value at a clip time.
    void Apply(Transform& target, float time) const;
};

}  // namespace platform
