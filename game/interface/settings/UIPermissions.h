#pragma once

#include <functional>

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/text/TextMeshProUGUI.h"

// The web-indexing consent popup: what the feature does, links to the vendor's pages, and pass tickets for
// the first agreement.
class UIPermissions : public platform::Behaviour, public platform::IPointerClickHandler {
public:
    // Pass tickets of the first agreement.
    int reward = 3;
    // The part the open and close animations scale; the reward line.
    platform::Ref<platform::Transform> ui;
    platform::Ref<platform::Transform> rewardGroup;
    platform::Ref<platform::TextMeshProUGUI> titleText;
    platform::Ref<platform::TextMeshProUGUI> contextText;
    // Where the reward's flight starts.
    platform::Ref<platform::Transform> rewardTrf;
    platform::Ref<platform::TextMeshProUGUI> rewardText;
    platform::Ref<platform::TextMeshProUGUI> rewardCountText;
    platform::Ref<platform::TextMeshProUGUI> dissAgreeText;
    platform::Ref<platform::TextMeshProUGUI> agreeText;
    platform::Ref<platform::TextMeshProUGUI> policyText;
    // The preference "WebInexting" as read when the popup was made; 1 after an agreement.
    int isWebIndexing = 0;
    // Runs once when the popup closes.
    std::function<void()> cancelAction;

    // Takes the popup from the pool and opens it with nothing to run when it closes; logs when the pool
    // holds none.
    static UIPermissions* Open();
    // Fills and opens the popup; `action` runs when it closes.
    void Init(std::function<void()> action);
    void AgreeBTN();
    void DisagreeBTN();
    // Closes the popup, once however often it is asked.
    void Cancel();
    // A click on a link of the texts opens its page; a click elsewhere does nothing.
    void OnPointerClick(platform::PointerEventData& eventData) override;

    void Awake() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    // The popup was closed since its last Init.
    bool closed_ = false;

    // Hides the web-indexing pickup and stops its timer for good; a stage without that timer skips it.
    static void HideWebIndexingPickup();
    // Shows the reward line only while the player has not agreed yet.
    void RewardSet();
    // Opens the page kept under the settings key, or logs that it has none.
    static void OpenPage(const char* key);
};
