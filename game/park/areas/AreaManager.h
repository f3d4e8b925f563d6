#pragma once

#include "game/data/vocabulary/Singleton.h"

namespace TALMERIX {

// The stage scene's registry of park areas; for now only the count of open ones.
class AreaManager : public Singleton<AreaManager> {
public:
    // Areas opened in this stage scene; 0 when the manager is created.
    int lastArea = 0;
};

}  // namespace TALMERIX
