/*
 * Answers questions about the application from one identity shared by the whole process. The
 * getters read the settings file on first use and keep its values; the setters replace them in
 * memory only. Quitting is passed to the current engine, and data paths come from Paths.
 */
#include "platform/core/loop/Application.h"

#include <nlohmann/json.hpp>

#include "platform/core/log/Log.h"
#include "platform/core/loop/Engine.h"
#include "platform/core/storage/Files.h"
#include "platform/core/storage/Journal.h"
#include "platform/core/storage/Paths.h"

namespace platform {

namespace {

// The initial values are the placeholders that stay when the settings file is missing or lacks a
// member.
struct Identity {
    bool loaded = false;
    std::string version = "0.0.0";
    std::string identifier = "com.example.app";
    std::string productName = "App";
    std::string companyName;
    std::vector<std::string> scenes;
};

Identity& TheIdentity() {
    static Identity identity;
    return identity;
}

}  // namespace

void Application::LoadIdentity() {
    Identity& identity = TheIdentity();
    if (identity.loaded) {
        return;
    }
    // Set before the read, so that a missing or damaged file is reported once and not tried again
    // at each getter.
    identity.loaded = true;
    const auto path = Paths::assetsPath() / "Settings" / "Application.json";
    const std::optional<std::string> text = Files::ReadAllText(path);
    if (!text) {
        Log::Warning("No application settings at " + path.string() + "; using placeholders");
        return;
    }
    try {
        const nlohmann::json file = nlohmann::json::parse(*text);
        // Each member falls back to its present value. One of the wrong type throws and ends the
        // reading there: if "productName" is a number, the version and identifier from the file
        // stay, and the company name and scenes keep their defaults.
        identity.version = file.value("version", identity.version);
        identity.identifier = file.value("identifier", identity.identifier);
        identity.productName = file.value("productName", identity.productName);
        identity.companyName = file.value("companyName", identity.companyName);
        identity.scenes = file.value("scenes", identity.scenes);
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Application settings are damaged (" + std::string(error.what()) +
                   "); using placeholders");
    }
}

const std::string& Application::version() {
    LoadIdentity();
    return TheIdentity().version;
}

const std::string& Application::identifier() {
    LoadIdentity();
    return TheIdentity().identifier;
}

const std::string& Application::productName() {
    LoadIdentity();
    return TheIdentity().productName;
}

const std::string& Application::companyName() {
    LoadIdentity();
    return TheIdentity().companyName;
}

const std::vector<std::string>& Application::buildScenes() {
    LoadIdentity();
    return TheIdentity().scenes;
}

void Application::SetBuildScenes(std::vector<std::string> scenes) {
    // Loads first, as a later first load would overwrite the scenes set here.
    LoadIdentity();
    TheIdentity().scenes = std::move(scenes);
}

void Application::SetIdentity(std::string version, std::string identifier, std::string productName) {
    Identity& identity = TheIdentity();
    // Counts as loaded, so the file can no longer replace these values; if it was not read before,
    // the company name and scenes stay empty.
    identity.loaded = true;
    identity.version = std::move(version);
    identity.identifier = std::move(identifier);
    identity.productName = std::move(productName);
}

bool Application::isMobilePlatform() {
    return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IPhonePlayer;
}

std::string Application::persistentDataPath() {
    return Paths::persistentDataPath().string();
}

std::string Application::streamingAssetsPath() {
    return Paths::streamingAssetsPath().string();
}

void Application::Quit() {
    // Needs a live engine, which Current asserts.
    Engine::Current().Quit();
}

void Application::OpenURL(const std::string& url) {
    Journal::Record("application", "OpenURL", {{"url", url}});
    Log::Info("Open URL: " + url);
}

}  // namespace platform
