#pragma once

namespace Orrivane::Ads {

// Registers the advertising components and settings assets under their system names, so that scenes,
// templates and assets can name them, and loads the native ads' fallback picture. Runs at start-up, before
// the first scene loads.
class AdsTypes {
public:
    static void Register();
};

}  // namespace Orrivane::Ads
