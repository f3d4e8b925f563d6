/*
 * Runs the version check over a table of pairs and compares each verdict with the expected one.
 */
#include "framework/ads/UpdateNag.h"

#include <gtest/gtest.h>

namespace {

using Orrivane::Ads::UpdateNag;
using Verdict = UpdateNag::Verdict;

// The remote lowest version without an update against the application's, part by part as numbers.
TEST(UpdateNagTest, ComparesPartByPartAsNumbers) {
    struct Case {
        const char* required;
        const char* version;
        Verdict verdict;
    };
    // As text, 1.2.0 would sort after 1.10.0; as numbers 2 is below 10, so no update is called
    // for. 1.2 against 1.2.0 is two parts against three and gets its own verdict, with no zero
    // filled in.
    const Case cases[] = {
        {"1.3.0", "1.2.9", Verdict::Nag},       {"1.2.0", "1.10.0", Verdict::UpToDate},
        {"1.2", "1.2.0", Verdict::PartCount},   {"1.x.0", "1.2.0", Verdict::Nag},
        {"1.2.0", "1.2.0", Verdict::UpToDate},  {"1.2.10", "1.2.9", Verdict::Nag},
        {"2.0.0", "1.99.99", Verdict::Nag},     {"1.2.0", "1.2.a", Verdict::Nag},
        {" 1.2.0", "1.2.0", Verdict::UpToDate},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateNag::Compare(c.required, c.version), c.verdict)
            << c.required << " against " << c.version;
    }
}

}  // namespace
