/*
 * Checks how remote configuration rows steer the social links: whether they are on, what reward
 * they give and which address opens. Tests feed rows in through Remote and then question
 * SNSLinker, with the journal showing what was opened. A child process passes by returning 0.
 * Rewards follow the latest rows, so their test needs no child.
 */
#include "framework/app/SNSLinker.h"

#include <gtest/gtest.h>

#include "framework/app/statics/DataBase.h"
#include "framework/app/statics/RemoteConfig.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"
#include "platform/services/ServiceSettings.h"
#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::Core::SNSLinker;
using Orrivane::Statics::DataBase;
using Orrivane::Statics::RemoteConfig;
using Type = SNSLinker::ESNSType;

// The switch and the addresses are read once per process, so each case starts in a child of its own.
class SNSLinkerTest : public platform::testing::CoreTest {
protected:
    // Takes one or more row objects joined by commas, without the array brackets; an empty string
    // would leave a trailing comma in the JSON.
    static void Remote(const std::string& rows) {
        DataBase::Parse<RemoteConfig>(R"([{"id":0,"key":"","value":""},)" + rows + "]");
    }
};

TEST_F(SNSLinkerTest, SwitchIsOnWhenAbsentAndOnlyForOne) {
    EXPECT_EQ(RunInChild([] { return SNSLinker::Enabled() ? 0 : 1; }), 0);
    EXPECT_EQ(RunInChild([] {
                  // Only "1" switches the links on, so "true" counts as off.
                  Remote(R"({"key":"SNS_A_ON","value":"true"})");
                  return SNSLinker::Enabled() ? 1 : 0;
              }),
              0);
    EXPECT_EQ(RunInChild([] {
                  Remote(R"({"key":"SNS_A_ON","value":"0"})");
                  // This first read must come before the second Remote: it fixes the answer, so
                  // the later "1" changes nothing.
                  const bool off = !SNSLinker::Enabled();
                  Remote(R"({"key":"SNS_A_ON","value":"1"})");
                  return off && !SNSLinker::Enabled() ? 0 : 1;
              }),
              0);
}

TEST_F(SNSLinkerTest, RewardsAreNeverNegativeAndZeroWhenAbsentOrNoNumber) {
    Remote(
        R"({"key":"SNS_A_I_RA","value":"-5"},{"key":"SNS_A_T_RA","value":"lots"},{"key":"SNS_A_Y_RA","value":"30"})");
    EXPECT_EQ(SNSLinker::GetRewardAmount(Type::Instagram), 0);
    EXPECT_EQ(SNSLinker::GetRewardAmount(Type::TikTok), 0);
    EXPECT_EQ(SNSLinker::GetRewardAmount(Type::Youtube), 30);
    // The same process sees the new amount, 45 instead of 30.
    Remote(R"({"key":"SNS_A_Y_RA","value":"45"})");
    EXPECT_EQ(SNSLinker::GetRewardAmount(Type::Youtube), 45);
}

TEST_F(SNSLinkerTest, RemoteAddressesReplaceTheBuiltInOnesOnceAndEmptyOnesDoNot) {
    ASSERT_TRUE(platform::Files::WriteAllText(platform::ServiceSettings::overrideFile(), R"({"endpoints": {
        "socialInstagram": "https://insta.invalid/p", "socialTikTok": "https://tiktok.invalid/p",
        "socialYoutube": ""}})"));
    EXPECT_EQ(
        RunInChild([] {
            // Comes before the first open, because the addresses stay fixed once read.
            platform::ServiceSettings::Reload();
            // Instagram takes the remote address; TikTok's empty value leaves the one from the
            // override file.
            Remote(
                R"({"key":"SNS_A_I","value":"https://insta.invalid/remote"},{"key":"SNS_A_T","value":""})");
            const bool opened = SNSLinker::TryOpenSNS(Type::Instagram) && SNSLinker::TryOpenSNS(Type::TikTok);
            Remote(R"({"key":"SNS_A_I","value":"https://insta.invalid/later"})");
            SNSLinker::TryOpenSNS(Type::Instagram);
            platform::testing::LogRecorder log;
            // Youtube has neither a remote nor a configured address, so the open is refused. The
            // recorder starts just before, which makes the refusal message 0.
            const bool refused =
                !SNSLinker::TryOpenSNS(Type::Youtube) &&
                log.messages().at(0).text == "[Orrivane.SNSLinker.TryOpenSNS] Not found Youtube url.";
            std::string journal;
            for (const auto& entry : platform::Journal::EntriesFor("application")) {
                journal += entry.dump();
            }
            // Instagram was opened twice, yet the later address must not appear.
            const bool urls = journal.find("insta.invalid/remote") != std::string::npos &&
                              journal.find("tiktok.invalid/p") != std::string::npos &&
                              journal.find("insta.invalid/later") == std::string::npos;
            return opened && refused && urls ? 0 : 1;
        }),
        0);
}

}  // namespace
