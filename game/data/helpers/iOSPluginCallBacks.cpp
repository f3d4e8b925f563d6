/*
 * Sends the player to the store page and ends the application. OpenStore leaves through
 * QuitApplication on both paths, so the configured address decides only whether a page opens
 * first.
 */
#include "game/data/helpers/iOSPluginCallBacks.h"

#include <string>

#include "framework/app/BuildSetting.h"
#include "platform/core/log/Log.h"
#include "platform/core/loop/Application.h"

namespace TALMERIX::Platform {

void iOSPluginCallBacks::OpenStore() {
    const std::string url = Orrivane::BuildTools::BuildSetting::IOS_STORE_URL();
    if (url.empty()) {
        platform::Log::Error(
            "[iOSPluginCallBacks.OpenStore] The build sets no store page address; nothing opens");
    } else {
        platform::Application::OpenURL(url);
    }
    QuitApplication();
}

void iOSPluginCallBacks::QuitApplication() {
    platform::Application::Quit();
}

}  // namespace TALMERIX::Platform
