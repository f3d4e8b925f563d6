/*
 * Checks saving, loading and deleting of text and bytes under the test's data directory, with
 * flags that choose between plain and encoded file names and contents. Results are compared both
 * through FileSaveUtil and by reading the raw files, so a matching error in encoding and decoding
 * would still show. Log records are part of the contract: the tests pin which outcomes are silent,
 * which warn and which are errors.
 */
#include "framework/app/FileSaveUtil.h"

#include <signal.h>
#include <sys/resource.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/storage/Files.h"
#include "tests/support/CoreFixture.h"

namespace {

using Orrivane::Core::FileSaveUtil;
using platform::Files;
using platform::LogType;
using platform::testing::LogRecorder;

using FileSaveUtilTest = platform::testing::CoreTest;

TEST_F(FileSaveUtilTest, EncodedNameAndContentOfTheProfileFile) {
    ASSERT_TRUE(FileSaveUtil::Save("UserData", "abc", true, true));
    // The stored forms are spelled out because existing saves depend on them. Base64 turns 3 bytes
    // into 4 characters, so the 8 characters for "abc" hold 6 bytes, two per letter.
    EXPECT_EQ(Files::ReadAllText(data() / "VQBzAGUAcgBEAGEAdABhAA=="), "YQBiAGMA");
    EXPECT_EQ(FileSaveUtil::GetFullPath("UserData", true), (data() / "VQBzAGUAcgBEAGEAdABhAA==").string());
    EXPECT_EQ(FileSaveUtil::Load("UserData", true, true), "abc");
    EXPECT_TRUE(FileSaveUtil::Exists("UserData", true));
    // Without name encoding the lookup is for a file literally called UserData, which was never
    // written.
    EXPECT_FALSE(FileSaveUtil::Exists("UserData", false));
}

TEST_F(FileSaveUtilTest, RoundTripOfPlainAndNonLatinText) {
    const std::string text = "{\"nick_name\":\"공원 🎡\"}";
    ASSERT_TRUE(FileSaveUtil::Save("sa_umph", text, true, true));
    EXPECT_EQ(FileSaveUtil::Load("sa_umph", true, true), text);
    ASSERT_TRUE(FileSaveUtil::Save("plain.txt", text, false, false));
    EXPECT_EQ(Files::ReadAllText(data() / "plain.txt"), text);
    EXPECT_EQ(FileSaveUtil::Load("plain.txt", false, false), text);
}

TEST_F(FileSaveUtilTest, EmptyTextIsWrittenAfterAWarning) {
    LogRecorder log;
    ASSERT_TRUE(FileSaveUtil::Save("ov_ft_di", "", true, true));
    EXPECT_EQ(log.count(LogType::Warning), 1);
    EXPECT_EQ(log.messages()[0].text, "[Orrivane.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
    // Empty text encodes to an empty file, so Load gives "" just as it does for a missing file;
    // Exists can tell the two apart.
    EXPECT_EQ(Files::ReadAllText(FileSaveUtil::GetFullPath("ov_ft_di", true)), "");
    EXPECT_EQ(FileSaveUtil::Load("ov_ft_di", true, true), "");
}

TEST_F(FileSaveUtilTest, MissingFileIsQuietAndDamagedContentIsAnError) {
    LogRecorder log;
    EXPECT_EQ(FileSaveUtil::Load("iapv2_ph", true, true), "");
    EXPECT_TRUE(log.messages().empty());
    // Written directly, past Save, because the asterisk is outside the base64 alphabet and makes
    // decoding fail. Load still returns "", but logs two errors.
    ASSERT_TRUE(Files::WriteAllText(FileSaveUtil::GetFullPath("iapv2_ph", true), "not*base64"));
    EXPECT_EQ(FileSaveUtil::Load("iapv2_ph", true, true), "");
    ASSERT_EQ(log.count(LogType::Error), 2);
    EXPECT_THAT(log.messages()[0].text, testing::StartsWith("[FileSaveUtil - Load] "));
    // The damaged file is kept aside, so the next save does not write over it.
    EXPECT_EQ(Files::ReadAllText(FileSaveUtil::GetFullPath("iapv2_ph", true) + ".corrupt"), "not*base64");
}

TEST_F(FileSaveUtilTest, EmptyNamesAreRefusedByEveryOperation) {
    LogRecorder log;
    EXPECT_FALSE(FileSaveUtil::Save("", "x", true, true));
    EXPECT_EQ(FileSaveUtil::Load("", true, true), "");
    EXPECT_FALSE(FileSaveUtil::Exists("", true));
    FileSaveUtil::Delete("", true);
    EXPECT_EQ(FileSaveUtil::LoadBytes("", true), std::nullopt);
    std::vector<std::string> lines;
    for (const auto& message : log.messages()) {
        EXPECT_EQ(message.type, LogType::Error);
        lines.push_back(message.text);
    }
    // ElementsAre fixes both number and order, one message per call above. LoadBytes reports under
    // the name Load, hence the repeated last line.
    EXPECT_THAT(lines, testing::ElementsAre("[Orrivane.Core.FileSaveUtil.Save] 파일명이 비어있습니다.",
                                            "[Orrivane.Core.FileSaveUtil.Load] 파일명이 비어있습니다.",
                                            "[Orrivane.Core.FileSaveUtil.Exists] 파일명이 비어있습니다.",
                                            "[Orrivane.Core.FileSaveUtil.Delete] 파일명이 비어있습니다.",
                                            "[Orrivane.Core.FileSaveUtil.Load] 파일명이 비어있습니다."));
    EXPECT_TRUE(Files::ListFiles(data()).empty());
}

TEST_F(FileSaveUtilTest, BytesWithNullDataWriteNothingAndEmptyBytesAnEmptyFile) {
    // The pointer lets a caller say "no data", which is refused, as distinct from an empty vector,
    // which creates an empty file. LoadBytes keeps the same distinction: nullopt for no file, an
    // empty vector for an empty one.
    EXPECT_FALSE(FileSaveUtil::SaveBytes("blob", nullptr, true));
    EXPECT_FALSE(FileSaveUtil::Exists("blob", true));
    const std::vector<std::uint8_t> none;
    ASSERT_TRUE(FileSaveUtil::SaveBytes("blob", &none, true));
    EXPECT_EQ(FileSaveUtil::LoadBytes("blob", true), none);
    const std::vector<std::uint8_t> some{0, 255, 7};
    ASSERT_TRUE(FileSaveUtil::SaveBytes("blob", &some, true));
    EXPECT_EQ(FileSaveUtil::LoadBytes("blob", true), some);
    FileSaveUtil::Delete("blob", true);
    EXPECT_EQ(FileSaveUtil::LoadBytes("blob", true), std::nullopt);
    LogRecorder log;
    // Deleting a file that is already gone is not an error and logs nothing.
    FileSaveUtil::Delete("blob", true);
    EXPECT_TRUE(log.messages().empty());
}

// A write that the system stops part-way (here a file-size limit, as a full disk would) leaves the file
// that was there before, whole, and is reported as not saved.
TEST_F(FileSaveUtilTest, InterruptedWriteKeepsTheOldFile) {
    ASSERT_TRUE(FileSaveUtil::Save("UserData", "{\"stage\":1}", true, true));
    // Runs in a child because the limit and the signal setting apply to the whole process. SIGXFSZ
    // would by default kill it at the limit; ignored, the write fails with an error that Save can
    // report.
    const int code = RunInChild([] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit are both 64 bytes, far below the 4096 characters saved next, so that
        // write cannot complete.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Exit code 0 means Save returned false, as it should here.
        return FileSaveUtil::Save("UserData", std::string(4096, 'x'), true, true) ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(FileSaveUtil::Load("UserData", true, true), "{\"stage\":1}");
    // A single file means the failed attempt left no partial or temporary file beside the old one.
    EXPECT_EQ(Files::ListFiles(data()).size(), 1u);
}

}  // namespace
