#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/objects/FieldVisitor.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/maths/AnimationCurve.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Quaternion.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"
#include "platform/runtime/maths/Vector4.h"
#include "platform/runtime/records/JsonValue.h"

namespace platform {

// How one kind of field value reads from and writes to a file, and copies as the file would carry it.
// Numbers, booleans, texts and enumerations (as integers) are plain values; vectors and colours are
// arrays; records with a `Serialize` member are objects; references are reference texts (see
// ReferenceTable).
template <typename T, typename Enable>
struct FieldIO {
    // Whether a null in the file is a value of T (an empty reference); otherwise a null keeps the field.
    static constexpr bool kNullable = false;
    // Reads `json` into `value`; throws a JSON error for a value of the wrong kind, which the visitor logs.
    static void Read(const nlohmann::json& json, T& value, FieldVisitor& visitor) {
        if constexpr (requires { value.Serialize(visitor); }) {
            FieldVisitor nested = FieldVisitor::Reading(json, visitor.references(), visitor.owner());
            value.Serialize(nested);
        } else {
            JsonValue::Read(json, value);
        }
    }
    // The file's form of `value`.
    static nlohmann::json Write(const T& value, FieldVisitor& visitor) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (requires(T & v) { v.Serialize(visitor); }) {
            nlohmann::json fields = nlohmann::json::object();
            FieldVisitor nested = FieldVisitor::Writing(fields, visitor.references(), visitor.owner());
            // One non-const `Serialize` serves both directions; a writing visitor only reads the fields.
            const_cast<T&>(value).Serialize(nested);
            return fields;
        } else {
            return value;
        }
    }
    // Copies `from` into `to` (FieldVisitor::Copy): a record field by field, a plain value as it is.
    static void Copy(const T& from, T& to, FieldVisitor& visitor) {
        if constexpr (requires { to.Serialize(visitor); }) {
            visitor.CopyRecord(from, to);
        } else {
            to = from;
        }
    }
};

// Fixed-size float tuples: Vector2/3/4, Quaternion, Color, as arrays of N numbers.
template <typename T, int N>
struct FloatTupleIO {
    static constexpr bool kNullable = false;
    static void Read(const nlohmann::json& json, T& value, FieldVisitor& /*visitor*/) {
        JsonValue::Read(json, value);
    }
    static nlohmann::json Write(const T& value, FieldVisitor& /*visitor*/) {
        nlohmann::json array = nlohmann::json::array();
        for (int i = 0; i < N; ++i) {
            array.push_back(value[i]);
        }
        return array;
    }
    static void Copy(const T& from, T& to, FieldVisitor& /*visitor*/) { to = from; }
};

template <>
struct FieldIO<Vector2> : FloatTupleIO<Vector2, 2> {};
template <>
struct FieldIO<Vector3> : FloatTupleIO<Vector3, 3> {};
template <>
struct FieldIO<Vector4> : FloatTupleIO<Vector4, 4> {};
template <>
struct FieldIO<Quaternion> : FloatTupleIO<Quaternion, 4> {};
template <>
struct FieldIO<Color> : FloatTupleIO<Color, 4> {};

// Lists: an array of values; a value of the wrong kind anywhere keeps the whole list.
template <typename T>
struct FieldIO<std::vector<T>> {
    static constexpr bool kNullable = false;
    static void Read(const nlohmann::json& json, std::vector<T>& value, FieldVisitor& visitor) {
        if (!json.is_array()) {
            throw nlohmann::json::type_error::create(302, "expected an array", &json);
        }
        std::vector<T> read(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            FieldIO<T>::Read(json[i], read[i], visitor);
        }
        value = std::move(read);
    }
    static nlohmann::json Write(const std::vector<T>& value, FieldVisitor& visitor) {
        nlohmann::json array = nlohmann::json::array();
        for (const T& item : value) {
            array.push_back(FieldIO<T>::Write(item, visitor));
        }
        return array;
    }
    // Each item copied into a fresh one, as reading makes them.
    static void Copy(const std::vector<T>& from, std::vector<T>& to, FieldVisitor& visitor) {
        std::vector<T> copied(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            FieldIO<T>::Copy(from[i], copied[i], visitor);
        }
        to = std::move(copied);
    }
};

// Animation curves: {"keys": [{"time", "value", "inTangent", "outTangent", "inWeight", "outWeight",
// "weightedMode"}, ...], "preWrapMode", "postWrapMode"}; a missing member keeps the key's default.
template <>
struct FieldIO<AnimationCurve> {
    static constexpr bool kNullable = false;
    static void Read(const nlohmann::json& json, AnimationCurve& value, FieldVisitor& visitor) {
        FieldVisitor nested = FieldVisitor::Reading(json, visitor.references(), visitor.owner());
        Visit(nested, value);
    }
    static nlohmann::json Write(const AnimationCurve& value, FieldVisitor& visitor) {
        nlohmann::json fields = nlohmann::json::object();
        FieldVisitor nested = FieldVisitor::Writing(fields, visitor.references(), visitor.owner());
        AnimationCurve copy = value;
        Visit(nested, copy);
        return fields;
    }
    // The keys and wrap modes, set as reading sets them.
    static void Copy(const AnimationCurve& from, AnimationCurve& to, FieldVisitor& /*visitor*/) {
        to.set_keys(from.keys());
        to.set_preWrapMode(from.preWrapMode());
        to.set_postWrapMode(from.postWrapMode());
    }

private:
    // One key as a record of its members.
    struct KeyRecord {
        Keyframe key;
        void Serialize(FieldVisitor& visitor) {
            visitor.Field("time", key.time);
            visitor.Field("value", key.value);
            visitor.Field("inTangent", key.inTangent);
            visitor.Field("outTangent", key.outTangent);
            visitor.Field("inWeight", key.inWeight);
            visitor.Field("outWeight", key.outWeight);
            visitor.Field("weightedMode", key.weightedMode);
        }
    };
    static void Visit(FieldVisitor& visitor, AnimationCurve& curve) {
        std::vector<KeyRecord> keys;
        for (const Keyframe& key : curve.keys()) {
            keys.push_back({key});
        }
        WrapMode pre = curve.preWrapMode();
        WrapMode post = curve.postWrapMode();
        visitor.Field("keys", keys);
        visitor.Field("preWrapMode", pre);
        visitor.Field("postWrapMode", post);
        if (visitor.reading()) {
            std::vector<Keyframe> read;
            for (const KeyRecord& record : keys) {
                read.push_back(record.key);
            }
            curve.set_keys(std::move(read));
            curve.set_preWrapMode(pre);
            curve.set_postWrapMode(post);
        }
    }
};

// Optional values: null for none.
template <typename T>
struct FieldIO<std::optional<T>> {
    static constexpr bool kNullable = true;
    static void Read(const nlohmann::json& json, std::optional<T>& value, FieldVisitor& visitor) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        T read{};
        FieldIO<T>::Read(json, read, visitor);
        value = std::move(read);
    }
    static nlohmann::json Write(const std::optional<T>& value, FieldVisitor& visitor) {
        return value ? FieldIO<T>::Write(*value, visitor) : nlohmann::json();
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, FieldVisitor& visitor) {
        if (!from) {
            to.reset();
            return;
        }
        T copied{};
        FieldIO<T>::Copy(*from, copied, visitor);
        to = std::move(copied);
    }
};

// Maps keyed by text (a material's colours by property name): an object of values.
template <typename T>
struct FieldIO<std::map<std::string, T>> {
    static constexpr bool kNullable = false;
    static void Read(const nlohmann::json& json, std::map<std::string, T>& value, FieldVisitor& visitor) {
        if (!json.is_object()) {
            throw nlohmann::json::type_error::create(302, "expected an object", &json);
        }
        std::map<std::string, T> read;
        for (const auto& [key, item] : json.items()) {
            FieldIO<T>::Read(item, read[key], visitor);
        }
        value = std::move(read);
    }
    static nlohmann::json Write(const std::map<std::string, T>& value, FieldVisitor& visitor) {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, item] : value) {
            object[key] = FieldIO<T>::Write(item, visitor);
        }
        return object;
    }
    static void Copy(const std::map<std::string, T>& from, std::map<std::string, T>& to,
                     FieldVisitor& visitor) {
        std::map<std::string, T> copied;
        for (const auto& [key, item] : from) {
            FieldIO<T>::Copy(item, copied[key], visitor);
        }
        to = std::move(copied);
    }
};

// What a referenced object stands for as a field of type T: the object itself, its transform, or the
// first T on it.
template <typename T>
T* AsReferenceOf(Object* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* exact = dynamic_cast<T*>(object)) {
        return exact;
    }
    GameObject* owner = dynamic_cast<GameObject*>(object);
    if (owner == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) {
            owner = &component->gameObject();
        }
    }
    if (owner == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        return owner;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        return owner->GetComponent<T>();
    } else {
        return nullptr;
    }
}

// References: a reference text of the file (see ReferenceTable), read as AsReferenceOf takes it; null is
// an empty reference. A copy points at the copy of an object inside the copied tree, at the same object
// outside it; a dead reference stays empty.
template <typename T>
struct FieldIO<Ref<T>> {
    static constexpr bool kNullable = true;
    static void Read(const nlohmann::json& json, Ref<T>& value, FieldVisitor& visitor) {
        value = Ref<T>(json.is_null() ? nullptr : AsReferenceOf<T>(visitor.references().Resolve(json)));
    }
    static nlohmann::json Write(const Ref<T>& value, FieldVisitor& visitor) {
        T* target = value.Get();
        return target ? visitor.references().Describe(*target) : nlohmann::json();
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, FieldVisitor& visitor) {
        T* target = from.Get();
        to = Ref<T>(target ? AsReferenceOf<T>(visitor.CopyOf(target)) : nullptr);
    }
};

}  // namespace platform
