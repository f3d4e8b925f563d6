#pragma once

#include "game/data/vocabulary/FacilityKeys.h"
#include "platform/core/routines/Routine.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX {
class ProductionManager;
}

namespace TALMERIX::Tutorial {

// The guided scenes the park starts beside the tutorial's steps: the goods-shop visit, the goods-shop and
// snack-shop lessons and the upgrade lesson. Each runs on the director, with its label, arrows, flags and
// cancellation.
class TutorialScenes {
public:
    // Language texts of the lessons.
    static constexpr int kGoodsPickText = 44;
    static constexpr int kGoodsStoreText = 45;
    static constexpr int kSnackPickText = 46;
    static constexpr int kSnackServeText = 47;
    // Boxes the avatar carries before the goods-shop lesson shows where they go.
    static constexpr int kGoodsBoxes = 3;
    // The staged snack-shop customer stands this far from the shop.
    static constexpr float kCustomerOffset = -3.0f;
    // The upgrade lesson runs after the first stage's level-up to this level.
    static constexpr int kUpgradeLessonLevel = 2;
    // The pause between the camera's return and the upgrade lesson's window.
    static constexpr float kUpgradeWindowDelay = 0.5f;

    // The camera flies to the first goods shop, then to the staff room's goods storage.
    static platform::Routine GoodsShopCameraMoving();
    // The goods-shop lesson of the shop `key`; every open pad stays hidden while it runs.
    static platform::Task<void> GoodsShop(ProductionManager& director, FacilityKeys key);
    // The snack-shop lesson; the shop starts cooking once its staged first customer has ordered.
    static platform::Task<void> SnackShop(ProductionManager& director);
    // Shows the skin-shop and item-shop entries, and the upgrade entry unless the upgrade lesson is due
    // (the first stage at level 2); true when it is.
    static bool ShowEntries(ProductionManager& director);
    // The upgrade lesson: once the camera is back, the upgrade entry shows with the tutorial window on it.
    static platform::Routine UpgradeWindow(ProductionManager& director);
};

}  // namespace TALMERIX::Tutorial
