/*
 * Finds touching boxes and answers region and segment queries from a hash grid on the ground
 * plane. Build picks the cell size from the median box, files the boxes that fit and sorts their
 * entries by bucket; Update moves only boxes whose cells changed into the loose list, or falls
 * back to Build. FindPairs updates first, then collects pairs from the grid, the loose list and
 * the large boxes, which do not repeat one another. Queries see the boxes of the last Build or
 * Update; though const, they write shared stamps, so two must not run at once on one object.
 */
#include "platform/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <tuple>

namespace platform {

namespace {

// A box over more cells than this is tested against every box instead of being filed.
constexpr std::int64_t kMostCellsPerBox = 64;
// Cells are this many times the typical box's width: a typical box then covers at most two cells per axis.
constexpr float kCellsPerTypicalBox = 2.0f;
// Cell numbers stay well inside 32 bits; a box farther out than that many cells is treated as large.
constexpr float kFarthestCell = 1.0e9f;
// The whole grid is filed again once the entries left behind by moved boxes and those in the short list
// outnumber a quarter of the grid's (and a few).
constexpr std::size_t kLooseShare = 4;
// With 1000 grid entries the limit is 1000 / 4 + 16 = 266, so 267 loose and dead entries together
// bring a full Build; the slack keeps small grids from rebuilding at nearly every move.
constexpr std::size_t kLooseSlack = 16;

}  // namespace

void BroadPhase::Build(std::span<const Bounds> boxes) {
    boxes_.assign(boxes.begin(), boxes.end());
    ChooseCellSize();
    unsorted_.clear();
    large_.clear();
    slots_.resize(boxes_.size());
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const int index = static_cast<int>(i);
        Slot& slot = slots_[i];
        slot.cells = CellsOf(boxes_[i], slot.range);
        slot.loose = false;
        if (Fits(slot.cells)) {
            File(index, slot.range, unsorted_);
        } else {
            large_.push_back(index);
        }
    }
    SortIntoBuckets();
    loose_.clear();
    dead_ = 0;
    extentStale_ = true;
    seen_.assign(boxes_.size(), 0);
    stamp_ = 0;
}

void BroadPhase::Update(std::span<const Bounds> boxes) {
    if (boxes.size() != boxes_.size() || boxes_.empty()) {
        Build(boxes);
        return;
    }
    bool refiled = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Compares bits, so an untouched box holding NaN counts as unchanged, which a float
        // comparison would deny.
        if (std::memcmp(&boxes[i], &boxes_[i], sizeof(Bounds)) == 0) {
            continue;
        }
        extentStale_ = true;
        CellRange range{};
        const std::int64_t cells = CellsOf(boxes[i], range);
        Slot& slot = slots_[i];
        if (Fits(cells) != Fits(slot.cells)) {
            // A box that joins or leaves the large ones changes the lists every pair search walks.
            Build(boxes);
            return;
        }
        // Stored even when the cells stay the same, because the touch tests read boxes_.
        boxes_[i] = boxes[i];
        const bool sameCells = std::equal(std::begin(range.low), std::end(range.low), slot.range.low) &&
                               std::equal(std::begin(range.high), std::end(range.high), slot.range.high);
        if (Fits(cells) && !sameCells) {
            // Unfile finds the old entries through slot.range and slot.loose, so it must run
            // before either is overwritten.
            Unfile(static_cast<int>(i));
            File(static_cast<int>(i), range, loose_);
            slot.loose = true;
            refiled = true;
        }
        slot.range = range;
        slot.cells = cells;
    }
    if (dead_ + loose_.size() > filed_.size() / kLooseShare + kLooseSlack) {
        Build(boxes);
    } else if (refiled) {
        // QueryCells searches this list by x, then z, and PairsOfLooseBoxes needs equal cells side
        // by side; both rely on this order.
        std::sort(loose_.begin(), loose_.end(), [](const Filed& a, const Filed& b) {
            return std::tie(a.x, a.z, a.y, a.box) < std::tie(b.x, b.z, b.y, b.box);
        });
    }
}

void BroadPhase::FindPairs(std::span<const Bounds> boxes, std::vector<std::pair<int, int>>& pairs) {
    Update(boxes);
    pairs.clear();
    PairsInBuckets(pairs);
    PairsOfLooseBoxes(pairs);
    PairsOfLargeBoxes(pairs);
}

const Bounds& BroadPhase::extent() const {
    if (!extentStale_) {
        return extent_;
    }
    extentStale_ = false;
    extent_ = Bounds();
    bool first = true;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (slots_[i].cells < 0) {
            continue;
        }
        if (first) {
            extent_ = boxes_[i];
            first = false;
        } else {
            extent_.Encapsulate(boxes_[i]);
        }
    }
    return extent_;
}

void BroadPhase::Query(const Bounds& region, std::vector<int>& found) const {
    // A new stamp voids every older mark in seen_ without clearing it. When the 32-bit counter
    // wraps to 0, old marks could match again, so they are cleared and counting restarts at 1.
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    CellRange range{};
    const std::int64_t cells = CellsOf(region, range);
    // An empty grid always ends here, as a valid region covers at least one cell and 1 > 0.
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
    // A segment of length 10 with cells of 4 needs ceil(2.5) = 3 pieces.
    const float pieces = std::ceil(length * inverseCell_);
    if (!(pieces <= static_cast<float>(filed_.size()))) {
        // A segment longer than the grid has boxes (or not a number) is no cheaper by the cells.
        Bounds region;
        region.SetMinMax(Vector3::Min(from, to), Vector3::Max(from, to));
        Query(region, found);
        return;
    }
    // One stamp serves all the pieces, so a box met by several of them is still added once.
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    // Pieces no longer than a cell: the box around each covers at most two cells per axis.
    const int count = std::max(1, static_cast<int>(pieces));
    for (int piece = 0; piece < count; ++piece) {
        const Vector3 start =
            Vector3::LerpUnclamped(from, to, static_cast<float>(piece) / static_cast<float>(count));
        // The same formula gives this piece's end and the next piece's start, so no gap opens
        // between them.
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
        // The wider ground side counts. Infinite and NaN widths are left out, as NaN has no place
        // in the ordering nth_element needs.
        const float largest = 2.0f * std::max(box.extents.x, box.extents.z);
        if (std::isfinite(largest)) {
            sizes_.push_back(largest);
        }
    }
    float typical = 0.0f;
    if (!sizes_.empty()) {
        // The upper median, so a few huge boxes do not swell the cells: widths 1, 1, 2 and 200
        // give index 2, width 2 and cells of 4.
        const auto middle = sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2);
        std::nth_element(sizes_.begin(), middle, sizes_.end());
        typical = *middle;
    }
    // Points (and empty scenes) get metre cells.
    cellSize_ = typical > 1e-3f ? typical * kCellsPerTypicalBox : 1.0f;
    inverseCell_ = 1.0f / cellSize_;
}

// With cells of 2, a box from x -0.5 to 3 and z 0 to 1 covers x cells -1 to 1 and z cell 0, so the
// result is 3. After a result of -1 the range must not be used.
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
        // The limit keeps the casts in CellOf within 32 bits and the product within 64: at most
        // 2,000,000,001 squared, about 4e18. The negated form rejects NaN as well.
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
    // The cast cuts toward zero, so -0.5 gives 0 and needs one less, while -2.0 is already right.
    const auto truncated = static_cast<std::int32_t>(scaled);
    return scaled < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

std::uint32_t BroadPhase::BucketOf(std::int32_t x, std::int32_t y, std::int32_t z) {
    // Unsigned products wrap, where signed overflow would be undefined. The full hash is returned
    // because the mask can change with each Build.
    const std::uint32_t hash = (static_cast<std::uint32_t>(x) * 73856093u) ^
                               (static_cast<std::uint32_t>(y) * 19349663u) ^
                               (static_cast<std::uint32_t>(z) * 83492791u);
    return hash;
}

void BroadPhase::SortIntoBuckets() {
    // A power of two, so that a mask can replace the remainder, and at least twice the entries to
    // keep buckets short: 100 entries get 256 buckets.
    std::size_t buckets = 16;
    while (buckets < unsorted_.size() * 2) {
        buckets *= 2;
    }
    bucketMask_ = static_cast<std::uint32_t>(buckets - 1);
    starts_.assign(buckets + 1, 0);
    for (Filed& entry : unsorted_) {
        entry.bucket &= bucketMask_;
        // Counting one place up makes the running sum below give each bucket's start: counts 2, 0,
        // 3 become starts 0, 2, 2, 5.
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
    // Each start has moved to its bucket's end, which is the next bucket's start: 2, 2, 5, 5
    // shifts back to 0, 2, 2, 5. Going downward reads each value before it is overwritten.
    for (std::size_t b = buckets; b > 0; --b) {
        starts_[b] = starts_[b - 1];
    }
    starts_[0] = 0;
}

bool BroadPhase::Fits(std::int64_t cells) {
    // A patch of 8 by 8 cells still fits, 8 by 9 does not. A count of -1 fails too, so boxes
    // beyond the grid join the large ones.
    return cells >= 0 && cells <= kMostCellsPerBox;
}

void BroadPhase::File(int box, const CellRange& range, std::vector<Filed>& entries) {
    for (std::int32_t x = range.low[0]; x <= range.high[0]; ++x) {
        for (std::int32_t y = range.low[1]; y <= range.high[1]; ++y) {
            for (std::int32_t z = range.low[2]; z <= range.high[2]; ++z) {
                // The hash goes in unmasked: SortIntoBuckets masks it for the grid, while loose
                // entries keep it whole and are masked when looked up.
                entries.push_back({x, y, z, box, BucketOf(x, y, z)});
            }
        }
    }
}

void BroadPhase::Unfile(int box) {
    const Slot& slot = slots_[static_cast<std::size_t>(box)];
    if (slot.loose) {
        std::erase_if(loose_, [box](const Filed& entry) { return entry.box == box; });
        return;
    }
    for (std::int32_t x = slot.range.low[0]; x <= slot.range.high[0]; ++x) {
        for (std::int32_t y = slot.range.low[1]; y <= slot.range.high[1]; ++y) {
            for (std::int32_t z = slot.range.low[2]; z <= slot.range.high[2]; ++z) {
                const std::uint32_t bucket = BucketOf(x, y, z) & bucketMask_;
                const auto end = static_cast<std::size_t>(starts_[bucket + 1]);
                for (auto i = static_cast<std::size_t>(starts_[bucket]); i < end; ++i) {
                    Filed& entry = filed_[i];
                    if (entry.box == box && entry.x == x && entry.y == y && entry.z == z) {
                        // Marked dead, not erased, since erasing would shift the entries that
                        // starts_ points to. The bucket value stays, so PairsInBuckets still sees
                        // an unbroken run.
                        entry.box = -1;
                        ++dead_;
                        break;
                    }
                }
            }
        }
    }
}

void BroadPhase::PairsInBuckets(std::vector<std::pair<int, int>>& pairs) const {
    // The grid lies sorted by bucket: each bucket's entries are one run of it.
    for (std::size_t i = 0; i < filed_.size(); ++i) {
        const Filed& a = filed_[i];
        if (a.box < 0) {
            continue;
        }
        for (std::size_t j = i + 1; j < filed_.size() && filed_[j].bucket == a.bucket; ++j) {
            const Filed& c = filed_[j];
            // Different cells can hash to one bucket, so sharing it is not enough.
            if (c.box >= 0 && SameCell(a, c)) {
                PairIfTouching(a, c, pairs);
            }
        }
    }
}

void BroadPhase::PairsOfLooseBoxes(std::vector<std::pair<int, int>>& pairs) const {
    for (std::size_t i = 0; i < loose_.size(); ++i) {
        const Filed& a = loose_[i];
        const std::uint32_t bucket = a.bucket & bucketMask_;
        const auto end = static_cast<std::size_t>(starts_[bucket + 1]);
        for (auto j = static_cast<std::size_t>(starts_[bucket]); j < end; ++j) {
            const Filed& c = filed_[j];
            // A loose box cannot meet itself here, because its own grid entries are dead.
            if (c.box >= 0 && SameCell(a, c)) {
                PairIfTouching(a, c, pairs);
            }
        }
        // Stops at the first other cell, which the sort in Update allows; starting at i + 1 takes
        // each pair once per cell.
        for (std::size_t j = i + 1; j < loose_.size() && SameCell(a, loose_[j]); ++j) {
            PairIfTouching(a, loose_[j], pairs);
        }
    }
}

void BroadPhase::PairIfTouching(const Filed& a, const Filed& c,
                                std::vector<std::pair<int, int>>& pairs) const {
    const Bounds& boxA = boxes_[static_cast<std::size_t>(a.box)];
    const Bounds& boxC = boxes_[static_cast<std::size_t>(c.box)];
    if (!boxA.Intersects(boxC)) {
        return;
    }
    const Vector3 lowA = boxA.min();
    const Vector3 lowC = boxC.min();
    // With cells of 4, boxes from x 1 to 6 and 3 to 7 share x cells 0 and 1. Their overlap starts
    // at x 3, in cell 0, so the entries in cell 1 do not list the pair again. Height is left out,
    // as filed cells have y 0.
    if (CellOf(std::max(lowA.x, lowC.x)) == a.x && CellOf(std::max(lowA.z, lowC.z)) == a.z) {
        pairs.emplace_back(std::min(a.box, c.box), std::max(a.box, c.box));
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
        // Every filed box, and each pair of two large boxes from the earlier one.
        for (std::size_t other = 0; other < slots_.size(); ++other) {
            // Large boxes are skipped here and met in the next loop; otherwise their pairs would
            // be listed from both sides, and a box with itself.
            if (Fits(slots_[other].cells)) {
                test(static_cast<int>(other));
            }
        }
        for (std::size_t later = k + 1; later < large_.size(); ++later) {
            test(large_[later]);
        }
    }
}

void BroadPhase::Answer(int box, const Bounds& region, std::vector<int>& found) const {
    auto& seen = seen_[static_cast<std::size_t>(box)];
    // The mark is set only on a hit, so a box that one piece of a segment misses can still be
    // found by a later piece.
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
                    if (entry.box >= 0 && entry.x == x && entry.y == y && entry.z == z) {
                        Answer(entry.box, region, found);
                    }
                }
            }
        }
    }
    // The short list is sorted by cell: each column of the range is one run of it.
    for (std::int32_t x = range.low[0]; x <= range.high[0]; ++x) {
        // Finds the first entry at or after (x, lowest z); y is left out of the key and checked in
        // the loop.
        auto at = std::lower_bound(loose_.begin(), loose_.end(), std::make_pair(x, range.low[2]),
                                   [](const Filed& entry, const std::pair<std::int32_t, std::int32_t>& cell) {
                                       return std::tie(entry.x, entry.z) < std::tie(cell.first, cell.second);
                                   });
        for (; at != loose_.end() && at->x == x && at->z <= range.high[2]; ++at) {
            if (at->y >= range.low[1] && at->y <= range.high[1]) {
                Answer(at->box, region, found);
            }
        }
    }
    for (const int large : large_) {
        Answer(large, region, found);
    }
}

}  // namespace platform
