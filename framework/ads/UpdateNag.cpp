/*
 * Compares the application's version with a remotely configured one and returns a verdict for the
 * caller to act on. Check reads the settings and rules out the switched-off case; Compare then
 * does the work on plain strings.
 */
#include "framework/ads/UpdateNag.h"

#include <string_view>
#include <vector>

#include "framework/app/statics/RemoteConfig.h"
#include "framework/util/CollectionExtensions.h"
#include "framework/util/StringExtension.h"
#include "platform/core/loop/Application.h"
#include "platform/runtime/text/Text.h"

namespace Orrivane::Ads {

using Util::CollectionExtensions;

namespace {

// Whether `part` reads as an integer: a text that does not gives back the fallback, whichever it is.
bool IsInteger(std::string_view part) {
    // "7" gives 7 both times, while "1b" gives 0 and then 1, so the results differ.
    return CollectionExtensions::IntValue(part, 0) == CollectionExtensions::IntValue(part, 1);
}

}  // namespace

UpdateNag::Verdict UpdateNag::Check() {
    const std::string required =
        LaunchOps::Util::StringExtension::RemoteConfigToString(Statics::RemoteConfig::ADS_NR);
    const std::string store =
        LaunchOps::Util::StringExtension::RemoteConfigToString(Statics::RemoteConfig::USPATH_A);
    // Either setting being empty or "0" turns the check off before versions are compared.
    if (required.empty() || required == "0" || store.empty() || store == "0") {
        return Verdict::Off;
    }
    return Compare(required, platform::Application::version());
}

UpdateNag::Verdict UpdateNag::Compare(const std::string& required, const std::string& version) {
    const std::vector<std::string_view> remote = platform::Text::Split(required, '.');
    const std::vector<std::string_view> local = platform::Text::Split(version, '.');
    // Versions of different length are not ranked: "1.2" against "1.2.0" gives PartCount.
    if (remote.size() != local.size()) {
        return Verdict::PartCount;
    }
    for (std::size_t i = 0; i < remote.size(); ++i) {
        if (!IsInteger(remote[i]) || !IsInteger(local[i])) {
            return Verdict::Nag;
        }
        const int wanted = CollectionExtensions::IntValue(remote[i]);
        const int have = CollectionExtensions::IntValue(local[i]);
        // The first differing part decides, compared as a number: required "1.10.0" against
        // "1.9.5" gives Nag, since 10 is above 9. Later parts are then not read, not even to see
        // whether they are integers.
        if (wanted != have) {
            return wanted > have ? Verdict::Nag : Verdict::UpToDate;
        }
    }
    return Verdict::UpToDate;
}

}  // namespace Orrivane::Ads
