#pragma once

#include <string>

namespace TALMERIX::Component::Stackable {
class Trashes;
}

// A stackable item a shop or hub makes: taken from the pool, put to use and grown in from nothing.
class ShopItem {
public:
    // The new item under pool key `key`; none (logged with `maker`) when the pool has no such item.
    static TALMERIX::Component::Stackable::Trashes* TakeGrowing(const std::string& key,
                                                                const std::string& maker);
};
