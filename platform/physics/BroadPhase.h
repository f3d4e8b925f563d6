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
// The grid stays between calls, so queries can ask it which boxes reach a region, and a later call with as
// many boxes files again only those that moved into other cells: they wait in a short list beside the grid
// until that list grows past a share of the grid, and the whole grid is filed again.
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
    // Where a box is filed: its cells, how many (-1 beyond the grid), and whether in the short list.
    struct Slot {
        CellRange range;
        std::int64_t cells;
        bool loose;
    };

    std::vector<Bounds> boxes_;
    std::vector<Slot> slots_;
    // The box around every filed box with finite bounds, made again when asked for after a box moved.
    mutable Bounds extent_;
    mutable bool extentStale_ = true;
    float cellSize_ = 1.0f;
    float inverseCell_ = 1.0f;
    // Filed boxes grouped by the hash bucket of their cell; bucket b holds filed_[starts_[b], starts_[b +
    // 1]).
    std::vector<Filed> filed_;
    std::vector<int> starts_;
    std::uint32_t bucketMask_ = 0;
    // Entries of the grid whose box has moved to other cells since (their box is -1), and the entries of
    // those boxes in their new cells, sorted by cell.
    std::size_t dead_ = 0;
    std::vector<Filed> loose_;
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
    // Files the boxes as Build does; when there are as many as filed before, only those that changed are
    // filed again (index i is the same box as before or one that replaced it).
    void Update(std::span<const Bounds> boxes);
    // Updates the boxes, then lists every pair of touching boxes, each once as (lower index, higher index)
    // in no particular order, replacing `pairs`.
    void FindPairs(std::span<const Bounds> boxes, std::vector<std::pair<int, int>>& pairs);
    // The indices of the filed boxes that touch `region`, each once, appended to `found`.
    void Query(const Bounds& region, std::vector<int>& found) const;
    // The indices of the filed boxes that the segment from `from` to `to` may pass through (it touches
    // their cells), each once, appended to `found`.
    void QuerySegment(Vector3 from, Vector3 to, std::vector<int>& found) const;
    // The box around the filed boxes (those with finite bounds).
    const Bounds& extent() const;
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
    // Whether a box of that many cells is filed (else it is tested against every box).
    static bool Fits(std::int64_t cells);
    static bool SameCell(const Filed& a, const Filed& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    // Appends an entry of `box` per cell of `range`.
    static void File(int box, const CellRange& range, std::vector<Filed>& entries);
    // Takes the entries of `box` out of the grid or the short list.
    void Unfile(int box);
    // Sorts the filed boxes into their buckets (a counting sort: linear in the boxes).
    void SortIntoBuckets();
    void PairsInBuckets(std::vector<std::pair<int, int>>& pairs) const;
    // Pairs of the short list's entries with the grid's and with each other.
    void PairsOfLooseBoxes(std::vector<std::pair<int, int>>& pairs) const;
    // Lists the pair of two entries of one cell when their boxes touch and the cell holds the lowest
    // corner of their overlap (two boxes share every cell their overlap covers; the pair counts once).
    void PairIfTouching(const Filed& a, const Filed& c, std::vector<std::pair<int, int>>& pairs) const;
    void PairsOfLargeBoxes(std::vector<std::pair<int, int>>& pairs) const;
    // Appends `box` to `found` when it touches `region` and no query part found it yet.
    void Answer(int box, const Bounds& region, std::vector<int>& found) const;
    // Answers every filed box of the cells in `range` and every large box.
    void QueryCells(const CellRange& range, const Bounds& region, std::vector<int>& found) const;
};

}  // namespace platform
