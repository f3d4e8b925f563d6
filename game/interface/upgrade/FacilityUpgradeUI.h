#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::Azurel {
class UISelector;
}

namespace TALMERIX::Component::GameObjects::Buildings {
class Facility;
}

namespace TALMERIX::Component::UI {

class FacilityUpgradeUIContent;

// The pooled popup ("UI_FacilityUpgrade") in which the player picks the model variant of a facility's next
// level: one card per variant, each previewing its variant on the facility or confirming it. One popup is
// open at a time for the whole game, and it closes only through a confirmation.
class FacilityUpgradeUI : public platform::Behaviour {
public:
    using Facility = TALMERIX::Component::GameObjects::Buildings::Facility;

    // The cards in variant order: a card's position is its variant index.
    std::vector<platform::Ref<FacilityUpgradeUIContent>> contentList;
    // The selection marks, one per card, in the same order.
    std::vector<platform::Ref<platform::Image>> selectImage;
    // Level line and title.
    platform::Ref<platform::TextMeshProUGUI> _faciltyleveltxt;
    platform::Ref<platform::TextMeshProUGUI> _faciltyNametxt;
    // Built over `selectImage` when the popup is shown; the cards share it.
    std::shared_ptr<TALMERIX::Azurel::UISelector> _selector;
    // Every button of the popup, switched on and off together.
    std::vector<platform::Ref<platform::Button>> buttons;

    // Opens the popup for `facility` and answers it, or answers none when one is open already (the open
    // popup keeps its callback). `onDismissed` runs after the confirmation.
    static FacilityUpgradeUI* Show(Facility& facility, int getexp, std::function<void()> onDismissed);
    // The open popup, or none.
    static FacilityUpgradeUI* Instance();
    // A card has been confirmed and its completion is under way; cleared by the next Show.
    static bool isSelect();
    static void set_isSelect(bool value);

    // Writes the title and the level line and fills every card.
    void UpdateContent(Facility& facility, int getexp);
    // Makes every button take presses or not.
    void EnableButtonsOn(bool on);
    // Every button off, 100 ms of scaled time, every button on.
    platform::Task<void> EnableButtonsAfterDelay();
    // Gives the popup object back to the pool.
    void Dismiss();
    // Runs and clears the dismiss callback and closes the popup for the next Show.
    void UpgradeAction();
    // `text` without its decimal digits.
    static std::string Removenum(const std::string& text);

    // Writes the popup's name to the log.
    void Start() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    static inline platform::Ref<FacilityUpgradeUI> _instance;
    // The pooled popup object last taken.
    static inline platform::Ref<platform::GameObject> _popup;
    static inline std::function<void()> _onDismissed;
    static inline bool _isSelect = false;

    // Rebuilds every card's layout at once.
    void RebuildCards();
};

}  // namespace TALMERIX::Component::UI
