#pragma once

#include <array>
#include <vector>

#include "platform/core/objects/FieldIO.h"
#include "platform/core/objects/FieldVisitor.h"

namespace TALMERIX::Attraction {

// What a ride has once per model: one model at level 0, one per variant at levels 1 and 2.
template <typename T>
struct RideModels {
    T level0{};
    std::vector<T> level1 = std::vector<T>(3);
    std::vector<T> level2 = std::vector<T>(3);

    // Levels 2 and 1 give their variant `index`, any other level the level-0 model; null for a missing
    // variant.
    T* Get(int level, int index) {
        std::vector<T>* variants = level == 2 ? &level2 : level == 1 ? &level1 : nullptr;
        if (!variants) {
            return &level0;
        }
        return index >= 0 && static_cast<std::size_t>(index) < variants->size()
                   ? &(*variants)[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    const T* Get(int level, int index) const { return const_cast<RideModels*>(this)->Get(level, index); }

    // Scene fields of one each: level 0's, then the variants of levels 1 and 2.
    void SerializeEach(platform::FieldVisitor& visitor, const char* first,
                       const std::array<const char*, 3>& second, const std::array<const char*, 3>& third) {
        visitor.Field(first, level0);
        for (std::size_t v = 0; v < 3; ++v) {
            visitor.Field(second[v], level1[v]);
            visitor.Field(third[v], level2[v]);
        }
    }
    // Scene fields of one list per level: level 0's one, then the variants of levels 1 and 2 as lists.
    void SerializeLists(platform::FieldVisitor& visitor, const char* first, const char* second,
                        const char* third) {
        visitor.Field(first, level0);
        visitor.Field(second, level1);
        visitor.Field(third, level2);
    }
};

}  // namespace TALMERIX::Attraction
