#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/objects/FieldIO.h"

namespace platform {

// A set of the 32 physics layers as bits, and the names of the layers. The names come from
// assets/Settings/Layers.json (see PhysicsSettings); before that the engine's built-in names stand.
struct LayerMask {
    // Bit n set: layer n is in the set.
    int value = 0;

    // How many layers there are.
    static constexpr int kLayerCount = 32;

    // The empty set.
    constexpr LayerMask() = default;
    // A mask from its bits; masks and integers convert both ways, as the engine's do.
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for an unnamed layer or a number outside 0-31.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name is reported and adds nothing.
    template <typename... Names>
    static int GetMask(const Names&... names) {
        const std::array<std::string_view, sizeof...(Names)> list{std::string_view(names)...};
        return MaskOf(list);
    }
    // GetMask over a list of names.
    static int MaskOf(std::span<const std::string_view> names);
    // The bit of one layer; 0 for a number outside 0-31, which no mask contains.
    static std::uint32_t BitOf(int layer);

    // Replaces every layer name, after the running engine's physics read its settings (so that they do
    // not replace these later).
    static void SetNames(const std::array<std::string, kLayerCount>& names);
    // The engine's names before any settings: Default, TransparentFX, Ignore Raycast, Water, UI.
    static std::array<std::string, kLayerCount> BuiltInNames();

private:
    friend class PhysicsSettings;
    // Replaces every layer name as they stand: the settings loader, while the physics scene is made.
    static void StoreNames(const std::array<std::string, kLayerCount>& names);
};

// A layer-mask field reads as its bits (a number) or as a list of layer names; it writes its bits.
template <>
struct FieldIO<LayerMask> {
    // A mask is never null.
    static constexpr bool kNullable = false;
    // Bits or names; names go through GetMask.
    static void Read(const nlohmann::json& json, LayerMask& value, FieldVisitor& visitor);
    // The bits.
    static nlohmann::json Write(const LayerMask& value, FieldVisitor& /*visitor*/) { return value.value; }
    static void Copy(const LayerMask& from, LayerMask& to, FieldVisitor& /*visitor*/) { to = from; }
};

}  // namespace platform
