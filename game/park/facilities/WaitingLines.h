#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/runtime/maths/Vector3.h"

// The queue lines of one facility: slot positions along closed polylines and who stands in which line, with
// the round-robin deal of newcomers. Entries are opaque handles (the building stores visitors).
template <typename Entry>
class WaitingLines {
public:
    // Distance between two slots of a line.
    static constexpr float queueSpacing = 0.75f;

    // The slots of one closed polyline, from corner 0 (the counter end): every `queueSpacing` along each
    // segment from corner j to corner j + 1, the last back to corner 0; a zero-length segment adds none.
    static std::vector<platform::Vector3> Slots(const std::vector<platform::Vector3>& corners) {
        std::vector<platform::Vector3> slots;
        for (std::size_t j = 0; j < corners.size(); ++j) {
            const platform::Vector3 from = corners[j];
            const platform::Vector3 to = corners[(j + 1) % corners.size()];
            const float length = platform::Vector3::Distance(from, to);
            for (float distance = 0.0f; distance < length; distance += queueSpacing) {
                slots.push_back(platform::Vector3::Lerp(from, to, distance / length));
            }
        }
        return slots;
    }

    // `count` empty lines; slots are given per line afterwards.
    void Reset(int count) {
        lines_.assign(static_cast<std::size_t>(count), {});
        slots_.assign(static_cast<std::size_t>(count), {});
        next_ = 0;
    }
    void SetSlots(int line, std::vector<platform::Vector3> slots) {
        slots_.at(static_cast<std::size_t>(line)) = std::move(slots);
    }

    int lineCount() const { return static_cast<int>(lines_.size()); }
    int totalCount() const {
        std::size_t total = 0;
        for (const auto& line : lines_) {
            total += line.size();
        }
        return static_cast<int>(total);
    }
    const std::vector<Entry>& line(int index) const { return lines_.at(static_cast<std::size_t>(index)); }

    // Deals `entry` to the next line in turn (0, 1, ..., n-1, 0, ...) and appends it. A line without a free
    // slot passes the entry to the line with the fewest entries. Answers the line.
    int Join(const Entry& entry) {
        int chosen = 0;
        if (lineCount() > 1) {
            if (next_ >= lineCount()) {
                next_ = 0;
            }
            chosen = next_++;
        }
        if (!HasFreeSlot(chosen)) {
            chosen = Shortest();
        }
        lines_.at(static_cast<std::size_t>(chosen)).push_back(entry);
        return chosen;
    }
    // Takes `entry` out of `line`; those behind it move one place up. False when it was not there.
    bool Leave(int line, const Entry& entry) {
        if (line < 0 || line >= lineCount()) {
            return false;
        }
        auto& members = lines_[static_cast<std::size_t>(line)];
        const auto found = std::find(members.begin(), members.end(), entry);
        if (found == members.end()) {
            return false;
        }
        members.erase(found);
        return true;
    }
    // Place of `entry` in `line`, 0 at the counter; -1 when absent.
    int IndexOf(int line, const Entry& entry) const {
        const auto& members = lines_.at(static_cast<std::size_t>(line));
        const auto found = std::find(members.begin(), members.end(), entry);
        return found == members.end() ? -1 : static_cast<int>(found - members.begin());
    }
    // The position of place `index` of `line`; past the last slot the last slot (a line has at least one
    // slot where a facility takes visitors); the origin for a line without slots.
    platform::Vector3 SlotPosition(int line, int index) const {
        const auto& slots = slots_.at(static_cast<std::size_t>(line));
        if (slots.empty()) {
            return {};
        }
        return slots[std::min(static_cast<std::size_t>(std::max(index, 0)), slots.size() - 1)];
    }
    int SlotCount(int line) const {
        return static_cast<int>(slots_.at(static_cast<std::size_t>(line)).size());
    }

private:
    bool HasFreeSlot(int line) const {
        return lines_[static_cast<std::size_t>(line)].size() < slots_[static_cast<std::size_t>(line)].size();
    }
    int Shortest() const {
        int best = 0;
        for (int i = 1; i < lineCount(); ++i) {
            if (lines_[static_cast<std::size_t>(i)].size() < lines_[static_cast<std::size_t>(best)].size()) {
                best = i;
            }
        }
        return best;
    }

    std::vector<std::vector<Entry>> lines_;
    std::vector<std::vector<platform::Vector3>> slots_;
    int next_ = 0;
};
