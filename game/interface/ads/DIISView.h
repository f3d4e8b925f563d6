#pragma once

#include <vector>

#include "framework/ads/dis/DISWPSampleView.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/tasks/Task.h"

namespace TALMERIX::Verdel::DIIS {

// The game's reward popup of the idle-interstitial schedule: it shows one of its content variants at
// random and, when closed with its reward, pays the money and flies it to the counter.
class DIISView : public Orrivane::FeatureTemplate::DynamicIntervalISWithPopup::DISWPSampleView {
public:
    // The popup's content variants.
    std::vector<platform::Ref<platform::GameObject>> _goContents;

    // Seconds between the popup's close and the flight.
    static constexpr float kFlightDelay = 0.5f;

    // Hides every variant and shows one drawn uniformly.
    void PostShow() override;
    // With a reward the money is paid at once; the zoom reset and the flight follow 0.5 s later.
    void PostHide() override;

    void Serialize(platform::FieldVisitor& visitor) override;

private:
    platform::Task<void> FlyLater(int amount);
};

}  // namespace TALMERIX::Verdel::DIIS
