#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace CSVParse {

// The keys a table's rows have given so far, to find a key given twice: views of texts that outlive the
// set, in an open-addressed table (one hash and, as a rule, one compare per key, and no node per key).
class KeySet {
public:
    // Room for `expected` keys without growing; more keys are fine.
    explicit KeySet(std::size_t expected);

    // Adds `key`; false, and the set unchanged, when it holds the key already.
    bool Insert(std::string_view key);

private:
    // A slot whose view has no text is free (a held key, even an empty one, points into its text).
    std::vector<std::string_view> slots_;
    std::size_t size_ = 0;

    // The slot that holds `key`, else the free slot where the search for it ends.
    std::size_t SlotOf(std::string_view key) const;
    void Grow();
};

}  // namespace CSVParse
