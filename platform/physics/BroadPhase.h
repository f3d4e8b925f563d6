#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/runtime/maths/Bounds.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

// Finds the boxes that touch among many without testing every pair: each box is filed under the cells of
// a uniform grid on the ground (X and Z; cells about twice a typical box wide) it covers, so a pair is only
// tested when the two share a cell, and the cost grows with the boxes and their contacts, not with their
// square. Boxes that would cover too many cells (a ground plane) are kept apart and tested against every box.
// The grid stays between calls, so queries can ask it which boxes reach a region.
class BroadPhase {
private:
    // A box filed under one cell.
    struct Filed {
        std::int32_t x;
        std::int32_t y;
        std::int32_t z;
        int box;
        // The cell's hash; its bucket once masked.
        std::uint32_t bucket;
    };
    // A box's cell range, lowest and highest cell along each axis.
    struct CellRange {
        std::int32_t low[3];
        std::int32_t high[3];
    };

    std::vector<Bounds> boxes_;
    // The box around every filed box with finite bounds.
    Bounds extent_;
    float cellSize_ = 1.0f;
    float inverseCell_ = 1.0f;
    // Filed boxes grouped by the hash bucket of their cell; bucket b holds filed_[starts_[b], starts_[b +
    // 1]).
    std::vector<Filed> filed_;
    std::vector<int> starts_;
    std::uint32_t bucketMask_ = 0;
    // Boxes too large to file, tested against every box.
    std::vector<int> large_;
    // Scratch kept to save allocations.
    std::vector<Filed> unsorted_;
    std::vector<float> sizes_;
    // Stamp per box of the last query that found it, so a query answers each box once.
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t stamp_ = 0;

public:
    // Files the boxes, replacing those filed before.
    void Build(std::span<const Bounds> boxes);
    // Files the boxes, then lists every pair of touching boxes, each once as (lower index, higher index)
    // in no particular order, replacing `pairs`.
    void FindPairs(std::span<const Bounds> boxes, std::vector<std::pair<int, int>>& pairs);
    // The indices of the filed boxes that touch `region`, each once, appended to `found`.
    void Query(const Bounds& region, std::vector<int>& found) const;
    // The indices of the filed boxes that the segment from `from` to `to` may pass through (it touches
    // their cells), each once, appended to `found`.
    void QuerySegment(Vector3 from, Vector3 to, std::vector<int>& found) const;
    // The box around the filed boxes (those with finite bounds).
    const Bounds& extent() const { return extent_; }
    // How many boxes are filed.
    int size() const { return static_cast<int>(boxes_.size()); }

private:
    // The cell size from the boxes' typical size.
    void ChooseCellSize();
    // How many cells the box covers, filling `range`; -1 when it lies beyond the grid (or is not a number).
    std::int64_t CellsOf(const Bounds& box, CellRange& range) const;
    std::int32_t CellOf(float coordinate) const;
    // The cell's hash, before masking to a bucket.
    static std::uint32_t BucketOf(std::int32_t x, std::int32_t y, std::int32_t z);
    // Sorts the filed boxes into their buckets (a counting sort: linear in the boxes).
    void SortIntoBuckets();
    void PairsInBuckets(std::vector<std::pair<int, int>>& pairs) const;
    void PairsOfLargeBoxes(std::vector<std::pair<int, int>>& pairs) const;
    // Appends `box` to `found` when it touches `region` and no query part found it yet.
    void Answer(int box, const Bounds& region, std::vector<int>& found) const;
    // Answers every filed box of the cells in `range` and every large box.
    void QueryCells(const CellRange& range, const Bounds& region, std::vector<int>& found) const;
};

}  // namespace platform
