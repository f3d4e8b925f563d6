/*
 * Checks where Paths puts the persistent-data folder and how the asset folders follow from one
 * root. The default-folder tests change the environment through a scope guard, clear the chosen
 * folder and ask again, which walks the fallbacks: XDG_DATA_HOME, then HOME, then the working
 * folder. Asking for the persistent-data folder also creates it, so checks that it is absent must
 * come first. The environment, the working folder and the assets path belong to the whole process,
 * so changes to them are undone before the next test.
 */
#include "platform/core/storage/Paths.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/CoreFixture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::CoreTest;

// Sets or unsets an environment variable for the scope, then puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before Apply runs, because setenv or unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    // A variable that was unset before has an empty old_, so Apply unsets it again rather than
    // leaving an empty string.
    ~ScopedEnvironment() { Apply(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // guard; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

class PathsTest : public CoreTest {
protected:
    void TearDown() override {
        Paths::SetAssetsPath({});
        CoreTest::TearDown();
    }
    // The default persistent-data folder under the current environment.
    static fs::path DefaultFolder() {
        // An empty path drops any folder set earlier, so the next call works out the default from
        // the environment.
        Paths::SetPersistentDataPath({});
        return Paths::persistentDataPath();
    }
};

// A set folder is used as given and created on first use.
TEST_F(PathsTest, SetPersistentDataPathIsCreatedOnFirstUse) {
    const auto chosen = folder() / "custom" / "data";
    Paths::SetPersistentDataPath(chosen);
    EXPECT_FALSE(fs::exists(chosen));
    EXPECT_EQ(Paths::persistentDataPath(), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
}

TEST_F(PathsTest, DefaultFollowsXdgDataHome) {
    ScopedEnvironment xdg("XDG_DATA_HOME", (folder() / "xdg").string());
    // HOME is set as well, so the result shows that XDG_DATA_HOME wins over it.
    ScopedEnvironment home("HOME", (folder() / "home").string());
    EXPECT_EQ(DefaultFolder(), folder() / "xdg" / "jubilora");
    EXPECT_TRUE(fs::is_directory(folder() / "xdg" / "jubilora"));
}

// Without XDG_DATA_HOME, or with a relative one (which the XDG rules say to ignore), the data goes under
// HOME.
TEST_F(PathsTest, DefaultFallsBackToHome) {
    ScopedEnvironment home("HOME", (folder() / "home").string());
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(DefaultFolder(), folder() / "home" / ".local" / "share" / "jubilora");
    }
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(DefaultFolder(), folder() / "home" / ".local" / "share" / "jubilora");
    }
}

TEST_F(PathsTest, DefaultFallsBackToTheWorkingFolder) {
    ScopedEnvironment xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment home("HOME", std::nullopt);
    const auto before = fs::current_path();
    fs::current_path(folder());
    const auto chosen = DefaultFolder();
    // Restored before the checks, so a failing one can't leave later tests in this folder.
    fs::current_path(before);
    // The working folder is reported with symbolic links resolved, hence canonical on the expected
    // side.
    EXPECT_EQ(chosen, fs::canonical(folder()) / "jubilora-data");
    EXPECT_TRUE(fs::is_directory(folder() / "jubilora-data"));
}

TEST_F(PathsTest, AssetFoldersDeriveFromTheAssetsPath) {
    EXPECT_EQ(Paths::assetsPath(), fs::path(JUBILORA_ASSETS_DIR));
    EXPECT_EQ(Paths::dataPath(), fs::path(JUBILORA_ASSETS_DIR));
    EXPECT_EQ(Paths::streamingAssetsPath(), fs::path(JUBILORA_ASSETS_DIR) / "StreamingAssets");
    EXPECT_EQ(Paths::resourcesPath(), fs::path(JUBILORA_ASSETS_DIR) / "Resources");

    Paths::SetAssetsPath("/opt/park/assets");
    EXPECT_EQ(Paths::assetsPath(), fs::path("/opt/park/assets"));
    EXPECT_EQ(Paths::dataPath(), fs::path("/opt/park/assets"));
    EXPECT_EQ(Paths::streamingAssetsPath(), fs::path("/opt/park/assets/StreamingAssets"));
    EXPECT_EQ(Paths::resourcesPath(), fs::path("/opt/park/assets/Resources"));

    Paths::SetAssetsPath({});
    EXPECT_EQ(Paths::assetsPath(), fs::path(JUBILORA_ASSETS_DIR));
}

}  // namespace
}  // namespace platform
