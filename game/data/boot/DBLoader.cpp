/*
 * Boots the game data in a fixed order when the loading scene creates the component. Each step is
 * a direct call, so the later ones can rely on what the earlier ones set up.
 */
#include "game/data/boot/DBLoader.h"

#include "game/data/boot/DataManager.h"
#include "game/data/funnel/FunnelEvent.h"
#include "game/data/language/LanguageManager.h"
#include "game/data/loading/SceneChanger.h"
#include "platform/services/Services.h"
#include "platform/services/analytics/GameAnalytics.h"
#include "platform/services/permissions/Permissions.h"

namespace TALMERIX::DB {

void DBLoader::Awake() {
    AskPermission("android.permission.READ_EXTERNAL_STORAGE");
    AskPermission("android.permission.WRITE_EXTERNAL_STORAGE");
    platform::Services::Get<platform::GameAnalytics>().Initialize();
    FunnelEvent::FirstOpen();
    DataManager::Instance();
    // Has to follow the data hub: its constructor loads the player record and settles which stage
    // is selected.
    SceneChanger::PrepareFirstStage();
    LanguageManager::SetAppLanguage();
}

// A permission already granted is not asked for again.
void DBLoader::AskPermission(const char* permission) {
    auto& permissions = platform::Services::Get<platform::Permissions>();
    if (!permissions.HasUserAuthorizedPermission(permission)) {
        // The boot goes on at once; the answer only matters to the platform.
        permissions.RequestUserPermission(permission, [](bool) {});
    }
}

}  // namespace TALMERIX::DB
