#pragma once

#include <vector>

#include "platform/core/objects/Ref.h"

class VisitorUnit;

namespace TALMERIX::Attraction {

// The cheer at the end of a batch ride: a few riders, drawn at random, show their excitement.
class BatchCheer {
public:
    // Riders that cheer in a batch of `riders`: four in ten, at least one.
    static int Count(int riders);
    // Draws `Count` entries of `batch` at random; the visitors among them cheer (an empty entry, the avatar,
    // shows nothing).
    static void Cheer(const std::vector<platform::Ref<VisitorUnit>>& batch);
};

}  // namespace TALMERIX::Attraction
