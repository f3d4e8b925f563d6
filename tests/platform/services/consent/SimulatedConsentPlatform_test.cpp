#include "platform/services/consent/SimulatedConsentPlatform.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ServicesFixture.h"

namespace {

using platform::ConsentPlatform;
using platform::ConsentStatus;
using platform::Services;

class SimulatedConsentPlatformTest : public testing_support::ServicesFixture {
protected:
    static ConsentPlatform& Consent() { return Services::Get<ConsentPlatform>(); }
    // Runs one answer of the platform to its end; answers its error.
    std::optional<std::string> Await(const std::function<void(ConsentPlatform::Answer)>& call) {
        bool done = false;
        std::optional<std::string> error;
        call([&](const std::optional<std::string>& answer) {
            error = answer;
            done = true;
        });
        EXPECT_FALSE(done) << "answers come on a later frame";
        RunUntil([&] { return done; });
        return error;
    }
};

// A user who must consent gets the form; once it is dismissed the consent is obtained.
TEST_F(SimulatedConsentPlatformTest, RequiredConsentIsObtainedThroughTheForm) {
    ShipSettings({{"ConsentPlatform", {{"status", "Required"}, {"statusAfterForm", "Obtained"}}}});
    EXPECT_EQ(Consent().Status(), ConsentStatus::Unknown);
    EXPECT_EQ(Await([](auto done) { Consent().Update({}, done); }), std::nullopt);
    EXPECT_EQ(Consent().Status(), ConsentStatus::Required);

    EXPECT_EQ(Await([](auto done) { Consent().LoadForm(done); }), std::nullopt);
    EXPECT_EQ(Await([](auto done) { Consent().ShowForm(done); }), std::nullopt);
    EXPECT_EQ(Consent().Status(), ConsentStatus::Obtained);
}

// A failing update answers its message and leaves the status unknown; a form that fails to load says so.
TEST_F(SimulatedConsentPlatformTest, FailuresAnswerTheirMessages) {
    ShipSettings({{"ConsentPlatform", {{"updateError", "offline"}, {"formError", "no form"}}}});
    EXPECT_EQ(Await([](auto done) { Consent().Update({}, done); }), "offline");
    EXPECT_EQ(Consent().Status(), ConsentStatus::Unknown);
    EXPECT_EQ(Await([](auto done) { Consent().LoadForm(done); }), "no form");
    EXPECT_TRUE(Await([](auto done) { Consent().ShowForm(done); }).has_value()) << "nothing loaded to show";
}

}  // namespace
