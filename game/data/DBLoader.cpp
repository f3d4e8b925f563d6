/*
 * Runs the data boot in one pass when the component wakes: permissions, analytics, the first-open
 * step, the data hub and the language.
 */
#include "game/data/DBLoader.h"

#include "game/data/DataManager.h"
#include "game/data/FunnelEvent.h"
#include "game/data/LanguageManager.h"
#include "platform/services/GameAnalytics.h"
#include "platform/services/Permissions.h"
#include "platform/services/Services.h"

namespace TALMERIX::DB {

void DBLoader::Awake() {
    AskPermission("android.permission.READ_EXTERNAL_STORAGE");
    AskPermission("android.permission.WRITE_EXTERNAL_STORAGE");
    platform::Services::Get<platform::GameAnalytics>().Initialize();
    FunnelEvent::FirstOpen();
    // The returned hub is not needed here; the call makes sure it exists before the language is
    // set.
    DataManager::Instance();
    LanguageManager::SetAppLanguage();
}

// Asks only when the permission is not granted yet.
void DBLoader::AskPermission(const char* permission) {
    auto& permissions = platform::Services::Get<platform::Permissions>();
    if (!permissions.HasUserAuthorizedPermission(permission)) {
        // The boot goes on at once; the answer only matters to the platform.
        permissions.RequestUserPermission(permission, [](bool) {});
    }
}

}  // namespace TALMERIX::DB
