#pragma once

#include <string>

#include "game/data/vocabulary/GoodsType.h"
#include "game/data/vocabulary/Singleton.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX::DB {
class User;
}

namespace TALMERIX::Component::UI {

// The HUD's three currency counters (stage money, pass tickets, candy) and the pass-ticket test that the
// pass-ticket buttons make before they spend.
class MoneyUI : public Singleton<MoneyUI> {
public:
    // Stage-money counter.
    platform::Ref<platform::TextMeshProUGUI> moneyText;
    platform::Ref<platform::Image> moneyIcon;
    // Pass-ticket counter.
    platform::Ref<platform::TextMeshProUGUI> passticketText;
    platform::Ref<platform::Image> passTicketIcon;
    // Candy counter.
    platform::Ref<platform::TextMeshProUGUI> candyText;
    platform::Ref<platform::Image> candyIcon;
    // The player record, bound when the counters start.
    DB::User* userData = nullptr;

    // The money icon of the selected stage ("UI_Money_Icon_st3" in Stage3).
    static std::string MoneyIconName();

    // Write the short form of a balance into its counter and refit the bar; a missing label is skipped.
    void UpdateUIMoney();
    void UpdateUIPassTicket();
    void UpdateUICandy();
    // Refreshes the counter of `type`; other types have none.
    void UpdateCounter(DB::GoodsType type);
    // Whether the player holds at least `cost` pass tickets. Only tests.
    bool CheckToBuyPassTickets(int cost) const;
    // A stage entered with no money and nothing built gets its opening money: Stage1 its level-1 reward,
    // a later stage the previous stage's last-level reward. Not saved here.
    static void GiveOpeningMoney();

    void Awake() override;
    void Start() override;
    void Serialize(platform::FieldVisitor& visitor) override;

private:
    static void Show(const platform::Ref<platform::TextMeshProUGUI>& label, float balance);
    bool CountersSet() const;
};

}  // namespace TALMERIX::Component::UI
