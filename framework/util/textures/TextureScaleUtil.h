#pragma once

#include <vector>

#include "platform/render/textures/Texture2D.h"
#include "platform/runtime/maths/Color.h"
#include "platform/runtime/maths/Vector2.h"

namespace Orrivane::Util {

// Resizes a texture's pixels in place with point or bilinear sampling, the rows spread over one thread
// per processor. The calling thread takes the last slice and waits for the others before it touches the
// texture again.
class TextureScaleUtil {
public:
    // One slice of target rows: from Start up to, not including, End.
    struct ThreadData {
        int Start;
        int End;
        friend bool operator==(const ThreadData&, const ThreadData&) = default;
    };

    // Resizes `texture` to width x height; a missing or empty texture or a size of 0 or less is logged
    // and changes nothing.
    static void ChangeScale(platform::Texture2D* texture, int width, int height, bool useBilinear);
    // c1 + (c2 - c1) * value per channel, `value` not limited.
    static platform::Color ColorLerpUnclamped(platform::Color c1, platform::Color c2, float value);
    // The slices a resize to `height` rows uses on `processors` processors: as many as the smaller of the
    // two, of height / n rows each, the last one taking the rest.
    static std::vector<ThreadData> Slices(int height, int processors);

private:
    // What every slice of one resize reads and writes; each slice writes its own rows only.
    struct Job {
        const std::vector<platform::Color>& source;
        std::vector<platform::Color>& target;
        platform::Vector2 ratio;
        int orgWidth;
        int orgHeight;
        int targetWidth;
    };

    static void PointScale(const Job& job, ThreadData slice);
    static void BilinearScale(const Job& job, ThreadData slice);
    static bool SizeIsValid(int value, const char* name);
};

}  // namespace Orrivane::Util
