#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/data/saves/LocalDatabase.h"
#include "game/data/saves/User.h"
#include "platform/core/loop/Application.h"
#include "platform/core/storage/Files.h"
#include "platform/runtime/text/Base64.h"
#include "tests/support/CoreFixture.h"

namespace testing_support {

// A fresh data folder on Android, the application at version "1.2.0", no HUD hook; helpers to read and
// plant save files by key.
class SaveTest : public platform::testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        platform::Application::set_platform(platform::RuntimePlatform::Android);
        platform::Application::SetIdentity("1.2.0", "com.orrivane.jubilora", "Jubilora");
        TALMERIX::DB::User::HudCounterChanged = nullptr;
    }
    void TearDown() override {
        TALMERIX::DB::User::HudCounterChanged = nullptr;
        platform::Application::set_platform(platform::RuntimePlatform::Android);
        CoreTest::TearDown();
    }

    static std::filesystem::path SavePath(const std::string& key) {
        return LocalDatabase::PathReturn(LocalDatabase::FileName(key));
    }
    // The key's file as it lies on disk.
    static std::optional<std::string> RawSave(const std::string& key) {
        return platform::Files::ReadAllText(SavePath(key));
    }
    // The JSON text held in the key's file.
    static std::optional<std::string> SavedJson(const std::string& key) {
        const std::optional<std::string> raw = RawSave(key);
        return raw ? platform::Base64::DecodeUtf8(*raw) : std::nullopt;
    }
    // Plants exact bytes as the key's file.
    static void PlantRaw(const std::string& key, const std::string& bytes) {
        ASSERT_TRUE(platform::Files::WriteAllText(SavePath(key), bytes));
    }
    // Plants a JSON text as the key's file, encoded as the game encodes it.
    static void PlantJson(const std::string& key, const std::string& json) {
        PlantRaw(key, platform::Base64::EncodeUtf8(json));
    }
    // A golden file of tests/fixtures/saves.
    static std::string Golden(const std::string& name) {
        const std::optional<std::string> text =
            platform::Files::ReadAllText(std::filesystem::path(JUBILORA_FIXTURES_DIR) / "saves" / name);
        EXPECT_TRUE(text.has_value()) << name;
        return text.value_or("");
    }
    // Compares the key's file with its golden file, byte for byte, showing the JSON when they differ.
    static void ExpectGolden(const std::string& key) {
        const std::string golden = Golden(LocalDatabase::FileName(key));
        const std::optional<std::string> raw = RawSave(key);
        ASSERT_TRUE(raw.has_value()) << key;
        EXPECT_EQ(SavedJson(key).value_or(""), platform::Base64::DecodeUtf8(golden).value_or(""));
        EXPECT_EQ(*raw, golden);
    }
};

}  // namespace testing_support
