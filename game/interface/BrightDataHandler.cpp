#include "game/interface/BrightDataHandler.h"

#include "framework/ads/BrightDataHelper.h"

void BrightDataHandler::Init() {
    Orrivane::BrightData::BrightDataHelper::TryInit([](bool) {
        IsInit = true;
        IsSupportedDevice = true;
    });
}
