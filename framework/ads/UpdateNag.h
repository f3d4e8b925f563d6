#pragma once

#include <string>

namespace Orrivane::Ads {

// Whether an ad result must wait for the update-required popup: while the application is older than the
// remote "ADS_NR", every result the ad manager delivers first asks the player to update.
class UpdateNag {
public:
    // What the comparison found, with the reason the delivery log gives.
    enum class Verdict {
        // "ADS_NR" or "USPATH_A" is missing or "0".
        Off,
        // The two versions have different numbers of parts.
        PartCount,
        // The application is not older.
        UpToDate,
        // The application is older, or a part is no number.
        Nag,
    };

    // Compares "ADS_NR" with the application's version.
    static Verdict Check();
    // Compares `required` with `version`, part by part from the first.
    static Verdict Compare(const std::string& required, const std::string& version);
};

}  // namespace Orrivane::Ads
