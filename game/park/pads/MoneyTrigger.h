#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/tables/rows/TriggerInfoData.h"
#include "game/data/vocabulary/TriggerType.h"
#include "game/park/pads/TriggerMoneyAnimation.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/text/TextMeshProUGUI.h"
#include "platform/ui/widgets/Image.h"

namespace TALMERIX {
class AreaSet;
}
namespace TALMERIX::Component::Worker {
class WorkerSet;
}
namespace TALMERIX::Component::GameObjects::Buildings {
class Facility;
}

namespace TALMERIX::Component::Trigger {

// A pay pad: a square on the ground with a price. While the avatar stands still on it, its drain object
// takes the stage money; when the price is paid, the kind's work runs and the pads that waited for this
// one are told its key.
class MoneyTrigger : public platform::Behaviour {
public:
    // A pad's listeners: told the pad's key once its work is done.
    using Listener = std::function<void(const std::string&)>;

    // From the trigger table: show the pad with a camera staging, or with the arrow only, when armed.
    bool isCamMove = false;
    bool isOnlyArrow = false;
    // Where the staging camera goes: the pad itself when `isCamMove` is set.
    platform::Ref<platform::Transform> CamPos;
    // The fill gauge, the picture, the coin icon and the price text.
    platform::Ref<platform::Image> _greenGaugeImage;
    platform::Ref<platform::Image> _TriggerImage;
    platform::Ref<platform::Image> _MoneyIcon;
    platform::Ref<platform::TextMeshProUGUI> _text;
    // The pad's kind.
    Azurel::TriggerType TriggerType = Azurel::TriggerType::None;
    // Whose pad it is: the facility two levels up, the worker slot of the parent, the parent's area.
    platform::Ref<GameObjects::Buildings::Facility> _facility;
    platform::Ref<Worker::WorkerSet> _workerSet;
    platform::Ref<AreaSet> _areaSet;
    // The pad's key in the chain.
    std::string _triggerKey;
    // The full price, the saved remaining price handed in at scene start, the star points of the work.
    int _prise = 0;
    int _currentprise = 0;
    int _getexp = 0;
    // The drain.
    std::unique_ptr<GameObjects::WUI::TriggerMoneyAnimation> _moneyAnimation;
    // Told the key when the work is done, in the order they were added.
    std::vector<Listener> _triggeronFullFilled;
    // The keys that must be paid before this pad is armed, and those paid so far.
    std::vector<std::string> _needkeys;
    std::set<std::string> _currentkeys;

    MoneyTrigger();
    ~MoneyTrigger() override;

    // The creation step: the key, the registration, the drain; each kind runs it first and then installs
    // its work as the drain's completion action.
    void Awake() override = 0;
    // The pad appears: it grows in and notes whether the avatar already stands on it.
    void OnEnable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The table row: price, star points, staging flags; the full price shows.
    void SetMoneyTrigger(const DB::TriggerInfoData& info);
    // The saved remaining price in `_currentprise` shows on gauge and text.
    void SaveDataSetCost();
    // The full price shows.
    void SetCost();
    // A pad this one needs reports its key `_getvalue`; the last needed key arms this pad.
    void TriggerOnFullFilledEvent(const std::string& _getvalue);

    // The key a pad of `type` builds, or none for a type outside the pads' kinds.
    std::optional<std::string> KeyOf(Azurel::TriggerType type) const;

    void Serialize(platform::FieldVisitor& visitor) override;

protected:
    // The steps every kind's work shares.
    void HidePad();
    void ArrowsOff() const;
    void FunnelStep() const;
    // Tells the listeners the key and drops them; the pad's own entry leaves the progress first.
    void TellListeners();
    // Sets the picture by sprite name.
    void SetPicture(const std::string& sprite);
};

}  // namespace TALMERIX::Component::Trigger
