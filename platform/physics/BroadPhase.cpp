#include "platform/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A box over more cells than this is tested against every box instead of being filed.
constexpr std::int64_t kMostCellsPerBox = 64;
// Cells are this many times the typical box's width: a typical box then covers at most two cells per axis.
constexpr float kCellsPerTypicalBox = 2.0f;
// Cell numbers stay well inside 32 bits; a box farther out than that many cells is treated as large.
constexpr float kFarthestCell = 1.0e9f;

}  // namespace

void BroadPhase::Build(std::span<const Bounds> boxes) {
    boxes_.assign(boxes.begin(), boxes.end());
    ChooseCellSize();
    unsorted_.clear();
    large_.clear();
    bool first = true;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const int index = static_cast<int>(i);
        CellRange range{};
        const std::int64_t cells = CellsOf(boxes_[i], range);
        if (cells >= 0 && first) {
            extent_ = boxes_[i];
            first = false;
        } else if (cells >= 0) {
            extent_.Encapsulate(boxes_[i]);
        }
        if (cells < 0 || cells > kMostCellsPerBox) {
            large_.push_back(index);
            continue;
        }
        for (std::int32_t x = range.low[0]; x <= range.high[0]; ++x) {
            for (std::int32_t y = range.low[1]; y <= range.high[1]; ++y) {
                for (std::int32_t z = range.low[2]; z <= range.high[2]; ++z) {
                    unsorted_.push_back({x, y, z, index, BucketOf(x, y, z)});
                }
            }
        }
    }
    if (first) {
        extent_ = Bounds();
    }
    SortIntoBuckets();
    seen_.assign(boxes_.size(), 0);
    stamp_ = 0;
}

void BroadPhase::FindPairs(std::span<const Bounds> boxes, std::vector<std::pair<int, int>>& pairs) {
    Build(boxes);
    pairs.clear();
    PairsInBuckets(pairs);
    PairsOfLargeBoxes(pairs);
}

void BroadPhase::Query(const Bounds& region, std::vector<int>& found) const {
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    CellRange range{};
    const std::int64_t cells = CellsOf(region, range);
    if (cells < 0 || cells > static_cast<std::int64_t>(filed_.size())) {
        // Visiting the cells would cost more than looking at every box.
        for (int box = 0; box < size(); ++box) {
            Answer(box, region, found);
        }
        return;
    }
    QueryCells(range, region, found);
}

void BroadPhase::QuerySegment(Vector3 from, Vector3 to, std::vector<int>& found) const {
    const float length = (to - from).magnitude();
    const float pieces = std::ceil(length * inverseCell_);
    if (!(pieces <= static_cast<float>(filed_.size()))) {
        // A segment longer than the grid has boxes (or not a number) is no cheaper by the cells.
        Bounds region;
        region.SetMinMax(Vector3::Min(from, to), Vector3::Max(from, to));
        Query(region, found);
        return;
    }
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    // Pieces no longer than a cell: the box around each covers at most two cells per axis.
    const int count = std::max(1, static_cast<int>(pieces));
    for (int piece = 0; piece < count; ++piece) {
        const Vector3 start =
            Vector3::LerpUnclamped(from, to, static_cast<float>(piece) / static_cast<float>(count));
        const Vector3 end =
            Vector3::LerpUnclamped(from, to, static_cast<float>(piece + 1) / static_cast<float>(count));
        Bounds region;
        region.SetMinMax(Vector3::Min(start, end), Vector3::Max(start, end));
        CellRange range{};
        if (CellsOf(region, range) < 0) {
            continue;
        }
        QueryCells(range, region, found);
    }
}

void BroadPhase::ChooseCellSize() {
    sizes_.clear();
    for (const Bounds& box : boxes_) {
        const float largest = 2.0f * std::max(box.extents.x, box.extents.z);
        if (std::isfinite(largest)) {
            sizes_.push_back(largest);
        }
    }
    float typical = 0.0f;
    if (!sizes_.empty()) {
        const auto middle = sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2);
        std::nth_element(sizes_.begin(), middle, sizes_.end());
        typical = *middle;
    }
    // Points (and empty scenes) get metre cells.
    cellSize_ = typical > 1e-3f ? typical * kCellsPerTypicalBox : 1.0f;
    inverseCell_ = 1.0f / cellSize_;
}

std::int64_t BroadPhase::CellsOf(const Bounds& box, CellRange& range) const {
    // The grid lies on the ground: a park spreads across, not up, so heights are left to the box test.
    range.low[1] = range.high[1] = 0;
    const float low[3] = {box.center.x - box.extents.x, 0.0f, box.center.z - box.extents.z};
    const float high[3] = {box.center.x + box.extents.x, 0.0f, box.center.z + box.extents.z};
    if (!(box.extents.y >= 0.0f && std::fabs(box.center.y) <= Mathf::Infinity)) {
        return -1;
    }
    std::int64_t cells = 1;
    for (const int axis : {0, 2}) {
        const float first = low[axis] * inverseCell_;
        const float last = high[axis] * inverseCell_;
        if (!(first >= -kFarthestCell && last <= kFarthestCell && first <= last)) {
            return -1;
        }
        range.low[axis] = CellOf(low[axis]);
        range.high[axis] = CellOf(high[axis]);
        cells *= static_cast<std::int64_t>(range.high[axis]) - range.low[axis] + 1;
    }
    return cells;
}

std::int32_t BroadPhase::CellOf(float coordinate) const {
    // Rounds down, also below zero; every caller keeps the value within the grid's reach.
    const float scaled = coordinate * inverseCell_;
    const auto truncated = static_cast<std::int32_t>(scaled);
    return scaled < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

std::uint32_t BroadPhase::BucketOf(std::int32_t x, std::int32_t y, std::int32_t z) {
    const std::uint32_t hash = (static_cast<std::uint32_t>(x) * 73856093u) ^
                               (static_cast<std::uint32_t>(y) * 19349663u) ^
                               (static_cast<std::uint32_t>(z) * 83492791u);
    return hash;
}

void BroadPhase::SortIntoBuckets() {
    std::size_t buckets = 16;
    while (buckets < unsorted_.size() * 2) {
        buckets *= 2;
    }
    bucketMask_ = static_cast<std::uint32_t>(buckets - 1);
    starts_.assign(buckets + 1, 0);
    for (Filed& entry : unsorted_) {
        entry.bucket &= bucketMask_;
        ++starts_[entry.bucket + 1];
    }
    for (std::size_t b = 1; b <= buckets; ++b) {
        starts_[b] += starts_[b - 1];
    }
    filed_.resize(unsorted_.size());
    // Each bucket fills from its start; starts_ is restored afterwards by walking back one bucket.
    for (const Filed& entry : unsorted_) {
        filed_[static_cast<std::size_t>(starts_[entry.bucket]++)] = entry;
    }
    for (std::size_t b = buckets; b > 0; --b) {
        starts_[b] = starts_[b - 1];
    }
    starts_[0] = 0;
}

void BroadPhase::PairsInBuckets(std::vector<std::pair<int, int>>& pairs) const {
    for (std::size_t b = 0; b + 1 < starts_.size(); ++b) {
        const auto end = static_cast<std::size_t>(starts_[b + 1]);
        for (auto i = static_cast<std::size_t>(starts_[b]); i < end; ++i) {
            const Filed& a = filed_[i];
            const Bounds& boxA = boxes_[static_cast<std::size_t>(a.box)];
            for (std::size_t j = i + 1; j < end; ++j) {
                const Filed& c = filed_[j];
                if (c.x != a.x || c.y != a.y || c.z != a.z) {
                    continue;
                }
                const Bounds& boxC = boxes_[static_cast<std::size_t>(c.box)];
                if (!boxA.Intersects(boxC)) {
                    continue;
                }
                // Two boxes share every cell their overlap covers; the pair counts in the cell of the
                // overlap's lowest corner only.
                const Vector3 lowA = boxA.min();
                const Vector3 lowC = boxC.min();
                if (CellOf(std::max(lowA.x, lowC.x)) == a.x && CellOf(std::max(lowA.z, lowC.z)) == a.z) {
                    pairs.emplace_back(std::min(a.box, c.box), std::max(a.box, c.box));
                }
            }
        }
    }
}

void BroadPhase::PairsOfLargeBoxes(std::vector<std::pair<int, int>>& pairs) const {
    for (std::size_t k = 0; k < large_.size(); ++k) {
        const int large = large_[k];
        const Bounds& box = boxes_[static_cast<std::size_t>(large)];
        const auto test = [&](int other) {
            if (box.Intersects(boxes_[static_cast<std::size_t>(other)])) {
                pairs.emplace_back(std::min(large, other), std::max(large, other));
            }
        };
        // Every filed box once per cell it is filed under; a pair of two large boxes from the earlier.
        for (const Filed& entry : filed_) {
            if (seen_[static_cast<std::size_t>(entry.box)] != static_cast<std::uint32_t>(k + 1)) {
                seen_[static_cast<std::size_t>(entry.box)] = static_cast<std::uint32_t>(k + 1);
                test(entry.box);
            }
        }
        for (std::size_t later = k + 1; later < large_.size(); ++later) {
            test(large_[later]);
        }
    }
    std::fill(seen_.begin(), seen_.end(), 0);
}

void BroadPhase::Answer(int box, const Bounds& region, std::vector<int>& found) const {
    auto& seen = seen_[static_cast<std::size_t>(box)];
    if (seen != stamp_ && boxes_[static_cast<std::size_t>(box)].Intersects(region)) {
        seen = stamp_;
        found.push_back(box);
    }
}

void BroadPhase::QueryCells(const CellRange& range, const Bounds& region, std::vector<int>& found) const {
    for (std::int32_t x = range.low[0]; x <= range.high[0]; ++x) {
        for (std::int32_t y = range.low[1]; y <= range.high[1]; ++y) {
            for (std::int32_t z = range.low[2]; z <= range.high[2]; ++z) {
                const std::uint32_t bucket = BucketOf(x, y, z) & bucketMask_;
                const auto end = static_cast<std::size_t>(starts_[bucket + 1]);
                for (auto i = static_cast<std::size_t>(starts_[bucket]); i < end; ++i) {
                    const Filed& entry = filed_[i];
                    if (entry.x == x && entry.y == y && entry.z == z) {
                        Answer(entry.box, region, found);
                    }
                }
            }
        }
    }
    for (const int large : large_) {
        Answer(large, region, found);
    }
}

}  // namespace platform
