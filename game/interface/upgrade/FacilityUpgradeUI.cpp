#include "game/interface/upgrade/FacilityUpgradeUI.h"

#include <utility>

#include "game/park/facilities/Facility.h"

namespace TALMERIX::Component::UI {

void FacilityUpgradeUI::Show(Facility& facility, int getexp, std::function<void()> onDismissed) {
    onDismissed_ = std::move(onDismissed);
    if (IsOpen()) {
        return;
    }
    facility_ = &facility;
    getexp_ = getexp;
}

bool FacilityUpgradeUI::IsOpen() {
    return static_cast<bool>(facility_);
}

void FacilityUpgradeUI::Preview(int index) {
    if (facility_) {
        facility_->Preview(index);
    }
}

void FacilityUpgradeUI::Confirm(int index) {
    const platform::Ref<Facility> facility = std::exchange(facility_, nullptr);
    if (!facility) {
        return;
    }
    facility->ConfirmUpgrade(index, getexp_);
    if (auto dismissed = std::exchange(onDismissed_, nullptr)) {
        dismissed();
    }
}

}  // namespace TALMERIX::Component::UI
