#pragma once

#include <string>
#include <vector>

#include "platform/core/loop/RuntimePlatform.h"

namespace platform {

// What the application knows of itself and its device. The identity (version, identifier, product name)
// comes from assets/Settings/Application.json; tests may set any of it.
class Application {
    static inline RuntimePlatform platform_ = RuntimePlatform::Android;
    static inline SystemLanguage systemLanguage_ = SystemLanguage::English;
    static inline int targetFrameRate_ = -1;

public:
    // The version text, such as "1.2.0".
    static const std::string& version();
    // The bundle identifier, such as "com.orrivane.jubilora".
    static const std::string& identifier();
    static const std::string& productName();
    static const std::string& companyName();
    static void SetIdentity(std::string version, std::string identifier, std::string productName);
    // The scene names of the build, in build-index order.
    static const std::vector<std::string>& buildScenes();
    static void SetBuildScenes(std::vector<std::string> scenes);

    // Android unless told otherwise.
    static RuntimePlatform platform() { return platform_; }
    static void set_platform(RuntimePlatform platform) { platform_ = platform; }
    static bool isMobilePlatform();
    static SystemLanguage systemLanguage() { return systemLanguage_; }
    static void set_systemLanguage(SystemLanguage language) { systemLanguage_ = language; }
    // Frames per second the loop aims at; -1 means the platform's default (60 here).
    static int targetFrameRate() { return targetFrameRate_; }
    static void set_targetFrameRate(int rate) { targetFrameRate_ = rate; }
    static bool isEditor() { return false; }
    static bool isPlaying() { return true; }
    static std::string persistentDataPath();
    static std::string streamingAssetsPath();

    // Ends the run after this frame.
    static void Quit();
    // Opens a page in the browser: recorded in the journal and logged.
    static void OpenURL(const std::string& url);

private:
    static void LoadIdentity();
};

}  // namespace platform
