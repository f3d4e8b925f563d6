#include "game/interface/popups/UIManager.h"

void UIManager::SetPopUpUI(TALMERIX::DB::GoodsType type, platform::Vector3 position, int value) {
    popUps.push_back({type, position, value});
}
