#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/util/SpriteInfo.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/ui/widgets/Sprite.h"

namespace Orrivane::Util {

// A list of sprites with a name for each, looked up by name and sorted by name, the direction flipping at
// every sort.
class SpriteImport : public platform::Behaviour {
public:
    // The sprites, in list order.
    std::vector<std::shared_ptr<const platform::Sprite>> m_Sprites;
    // The name of the sprite at the same index.
    std::vector<std::string> m_Names;
    // Scales by sprite name, for the list's users.
    std::vector<SpriteInfo> m_SpriteInfoList;

    // The sprite of the first entry named `name`; none when no entry has the name or the entry has no
    // sprite. The index found (or -1) is kept.
    std::shared_ptr<const platform::Sprite> GetSprite(const std::string& name);
    // Sorts names and sprites together by name, ascending and descending in turn.
    void Sort();
    // "" before the first sort, then " ▲" after an ascending and " ▼" after a descending one.
    std::string GetSortSymbol() const;
    // The index the last GetSprite found, or -1.
    int Index() const { return _index; }

    // The text order the sort uses: letters compare without their case, a lower-case letter before its
    // capital when the texts differ only there; other bytes compare as they are.
    static bool NameLess(const std::string& a, const std::string& b);

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    int _index = -1;
    bool _ascending = true;
    // The direction of the last sort (true ascending), none before the first.
    std::optional<bool> _ascendingSymbol;
};

}  // namespace Orrivane::Util
