#pragma once

#include <random>
#include <vector>

#include "platform/runtime/maths/Vector3.h"

namespace platform {

// The offsets of the motions that leave the straight way between start and end: the hops of a jump, the
// dying swing of a punch and the random jolts of a shake. Each is 0 at the start and at the end, so the
// object comes back to rest on its way.
class TweenShapes {
public:
    // Height fraction of `jumps` equal hops at `ratio` of the way: a parabola per hop peaking at 1.
    static float Hop(float ratio, int jumps);
    // Swing fraction of a punch at `ratio`: `vibrato` swings out and back whose size falls to 0 at the
    // end; a swing past the rest point goes `elasticity` (0..1) as far as the swing out.
    static float Punch(float ratio, int vibrato, float elasticity);
    // The jolts of a shake: `vibrato` a second over `duration`, each in a direction that turns at most
    // `randomness` degrees away from the reverse of the last, sized by `strength` per axis and shrinking
    // to nothing when `fadeOut`. The first and last are zero.
    static std::vector<Vector3> ShakeKeys(Vector3 strength, float duration, int vibrato, float randomness,
                                          bool fadeOut, std::mt19937& random);
    // The offset at `ratio` of the way through `keys`, straight from each jolt to the next.
    static Vector3 Sample(const std::vector<Vector3>& keys, float ratio);
};

}  // namespace platform
