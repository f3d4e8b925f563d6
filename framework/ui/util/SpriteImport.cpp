/*
 * Keeps names and sprites as two lists matched by index. GetSprite searches the names and reads
 * the sprite at the same place, while Sort orders the names and then rebuilds the sprites to
 * match, using NameLess for the order.
 */
#include "framework/ui/util/SpriteImport.h"

#include <algorithm>
#include <cctype>

#include "platform/core/objects/FieldIO.h"
#include "platform/ui/widgets/SpriteFieldIO.h"

namespace Orrivane::Util {

namespace {

// The byte folded to lower case when it is an ASCII letter.
int Folded(unsigned char c) {
    // The unsigned parameter matters: tolower does not accept the negative values that bytes above
    // 127 can have as plain char.
    return std::tolower(c);
}

}  // namespace

std::shared_ptr<const platform::Sprite> SpriteImport::GetSprite(const std::string& name) {
    // The match is exact and case-sensitive, unlike the sort order. An entry past the end of the
    // sprites returns null, yet its index is still kept.
    const auto found = std::find(m_Names.begin(), m_Names.end(), name);
    _index = found == m_Names.end() ? -1 : static_cast<int>(found - m_Names.begin());
    if (_index < 0 || _index >= static_cast<int>(m_Sprites.size())) {
        return nullptr;
    }
    return m_Sprites[static_cast<std::size_t>(_index)];
}

void SpriteImport::Sort() {
    // The names are sorted in place, so the old order has to be copied first to find where each
    // sprite was.
    const std::vector<std::string> oldNames = m_Names;
    const std::vector<std::shared_ptr<const platform::Sprite>> oldSprites = m_Sprites;
    const bool ascending = _ascending;
    std::stable_sort(m_Names.begin(), m_Names.end(), [ascending](const std::string& a, const std::string& b) {
        // Descending swaps the arguments instead of negating the result, because the sort needs
        // equal names to compare false both ways.
        return ascending ? NameLess(a, b) : NameLess(b, a);
    });
    m_Sprites.clear();
    for (const std::string& name : m_Names) {
        const auto index =
            static_cast<std::size_t>(std::find(oldNames.begin(), oldNames.end(), name) - oldNames.begin());
        // A name without a sprite at its old index gets a null entry, which keeps the indexes of
        // the two lists matched.
        m_Sprites.push_back(index < oldSprites.size() ? oldSprites[index] : nullptr);
    }
    _ascendingSymbol = ascending;
    _ascending = !ascending;
}

std::string SpriteImport::GetSortSymbol() const {
    if (!_ascendingSymbol) {
        return "";
    }
    return *_ascendingSymbol ? " ▲" : " ▼";
}

// "apple" precedes "Banana" by the folded letters. "a" and "A" tie in both folded passes, and the
// last comparison puts "a" first because its byte, 97, is greater than 65.
bool SpriteImport::NameLess(const std::string& a, const std::string& b) {
    const auto folded = [](unsigned char x, unsigned char y) { return Folded(x) < Folded(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded)) {
        return true;
    }
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded)) {
        return false;
    }
    // Equal but for case: lower case first, at the first place they differ.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](unsigned char x, unsigned char y) { return x > y; });
}

void SpriteImport::Serialize(platform::FieldVisitor& visitor) {
    visitor.Field("m_Sprites", m_Sprites);
    visitor.Field("m_Names", m_Names);
    visitor.Field("m_SpriteInfoList", m_SpriteInfoList);
    visitor.Field("_ascending", _ascending);
}

}  // namespace Orrivane::Util
