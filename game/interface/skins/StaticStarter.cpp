#include "game/interface/skins/StaticStarter.h"

#include "game/data/tables/GameInfo.h"
#include "game/interface/skins/UserSkinStat.h"

void StaticStarter::Awake() {
    // A stage opened without the boot's tables (a layout check) has no skin rows to view yet.
    if (!TALMERIX::GameInfo::skinPackageDatas.empty()) {
        UserSkinStat::Awake();
    }
}
