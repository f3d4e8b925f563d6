#pragma once

#include <vector>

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
};

}  // namespace TALMERIX::Attraction
