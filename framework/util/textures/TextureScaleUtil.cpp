/*
 * Resamples a texture on the CPU and writes the result back into it. ChangeScale checks its input,
 * takes the source pixels into its own vector, and lets PointScale or BilinearScale fill a second
 * vector slice by slice. The slices share one Job that refers to both vectors, and since their row
 * ranges don't overlap, no lock is needed. The texture is changed after the workers have been
 * joined, so rejected input leaves it as it was.
 */
#include "framework/util/textures/TextureScaleUtil.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>

#include "platform/core/log/Log.h"
#include "platform/core/loop/SystemInfo.h"

namespace Orrivane::Util {

namespace {

// Row-major offset. The casts come before the product, because 50000 rows of 50000 pixels already
// exceed a 32-bit int.
std::size_t Index(int row, int width, int column) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
}

}  // namespace

void TextureScaleUtil::ChangeScale(platform::Texture2D* texture, int width, int height, bool useBilinear) {
    if (texture == nullptr || texture->GetPixels().empty()) {
        platform::Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
        return;
    }
    // The first bad size ends the test, so with both wrong just the width is logged.
    if (!SizeIsValid(width, "width") || !SizeIsValid(height, "height")) {
        return;
    }
    const std::vector<platform::Color> source = texture->GetPixels();
    std::vector<platform::Color> target(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const int orgWidth = texture->width();
    const int orgHeight = texture->height();
    // Source pixels per target pixel. Bilinear uses the source size less one, which leaves room
    // for the right and lower neighbour: from 4 to 8 columns the step is 3 / 8 = 0.375, and column
    // 7 samples 2.625, between columns 2 and 3. Point sampling steps 4 / 8 = 0.5, and column 7
    // reads 3.5, cut to 3.
    const platform::Vector2 ratio =
        useBilinear ? platform::Vector2(static_cast<float>(orgWidth - 1) / static_cast<float>(width),
                                        static_cast<float>(orgHeight - 1) / static_cast<float>(height))
                    : platform::Vector2(static_cast<float>(orgWidth) / static_cast<float>(width),
                                        static_cast<float>(orgHeight) / static_cast<float>(height));
    // Job keeps references to source and target, so both vectors must outlive the slices that use
    // it.
    const Job job{source, target, ratio, orgWidth, orgHeight, width};
    const auto sampler = useBilinear ? &BilinearScale : &PointScale;
    const std::vector<ThreadData> slices = Slices(height, platform::SystemInfo::processorCount());
    if (slices.size() > 1) {
        std::vector<std::thread> workers;
        for (std::size_t i = 0; i + 1 < slices.size(); ++i) {
            // The worker gets a reference to this call's local job, so it has to be joined before
            // the function returns.
            workers.emplace_back(sampler, std::cref(job), slices[i]);
        }
        sampler(job, slices.back());
        platform::Log::Info("Scaleing Process Begin.");
        for (std::thread& worker : workers) {
            worker.join();
        }
        platform::Log::Info("Scaleing Process End.");
    } else {
        sampler(job, slices.front());
    }
    // target holds width x height colours, so the texture takes its new size before it receives
    // them.
    texture->Reinitialize(width, height);
    texture->SetPixels(std::move(target));
    texture->Apply();
}

platform::Color TextureScaleUtil::ColorLerpUnclamped(platform::Color c1, platform::Color c2, float value) {
    return platform::Color(c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value,
                           c1.b + (c2.b - c1.b) * value, c1.a + (c2.a - c1.a) * value);
}

std::vector<TextureScaleUtil::ThreadData> TextureScaleUtil::Slices(int height, int processors) {
    // Capping at height leaves no slice empty. One row, or a processor count of 1 or less, gives a
    // single slice, which ChangeScale runs without starting a thread.
    const int n = std::min(processors, height);
    if (n <= 1) {
        return {{0, height}};
    }
    // With 10 rows on 4 processors this is 2, giving 0-2, 2-4, 4-6 and 6-10; the last slice takes
    // the remainder.
    const int slice = height / n;
    std::vector<ThreadData> slices;
    for (int i = 0; i < n - 1; ++i) {
        slices.push_back({i * slice, (i + 1) * slice});
    }
    slices.push_back({(n - 1) * slice, height});
    return slices;
}

void TextureScaleUtil::PointScale(const Job& job, ThreadData slice) {
    for (int y = slice.Start; y < slice.End; ++y) {
        // The cast drops the fraction: from 4 rows to 3 the ratio is 1.333, and target rows 0, 1,
        // 2 read source rows 0, 1, 2. The cap keeps a product rounded up to orgHeight inside the
        // source.
        const int row = std::min(static_cast<int>(job.ratio.y * static_cast<float>(y)), job.orgHeight - 1);
        for (int x = 0; x < job.targetWidth; ++x) {
            const int column =
                std::min(static_cast<int>(job.ratio.x * static_cast<float>(x)), job.orgWidth - 1);
            job.target[Index(y, job.targetWidth, x)] = job.source[Index(row, job.orgWidth, column)];
        }
    }
}

void TextureScaleUtil::BilinearScale(const Job& job, ThreadData slice) {
    // Samples past the last row or column (a source one pixel high or wide) take the last one.
    const int lastRow = job.orgHeight - 1;
    const int lastColumn = job.orgWidth - 1;
    for (int y = slice.Start; y < slice.End; ++y) {
        const float sy = job.ratio.y * static_cast<float>(y);
        const int y0 = std::min(static_cast<int>(std::floor(sy)), lastRow);
        const int y1 = std::min(y0 + 1, lastRow);
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < job.targetWidth; ++x) {
            const float sx = job.ratio.x * static_cast<float>(x);
            const int x0 = std::min(static_cast<int>(std::floor(sx)), lastColumn);
            const int x1 = std::min(x0 + 1, lastColumn);
            const float fx = sx - static_cast<float>(x0);
            // Blends along x in the upper and the lower source row first, then between the two
            // results along y. In a source one pixel wide, x0 and x1 are both 0 and so is fx.
            const platform::Color a = ColorLerpUnclamped(job.source[Index(y0, job.orgWidth, x0)],
                                                         job.source[Index(y0, job.orgWidth, x1)], fx);
            const platform::Color b = ColorLerpUnclamped(job.source[Index(y1, job.orgWidth, x0)],
                                                         job.source[Index(y1, job.orgWidth, x1)], fx);
            job.target[Index(y, job.targetWidth, x)] = ColorLerpUnclamped(a, b, fy);
        }
    }
}

bool TextureScaleUtil::SizeIsValid(int value, const char* name) {
    if (value > 0) {
        return true;
    }
    platform::Log::Error(std::string("[TextureScaleUtil.ChangeScale] ") + name + " 가 정상적이지 않습니다.");
    return false;
}

}  // namespace Orrivane::Util
