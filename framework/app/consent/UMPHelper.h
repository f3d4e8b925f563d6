#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "framework/app/LogClassPrinter.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/runtime/records/Enum.h"

namespace Orrivane::Ads {

// The consent step of every start: asks the second ads SDK's consent service whether the user must give
// consent and shows its form when so, then calls back whatever came of it. An installation's first run
// reports every step as a funnel event and leaves the marker file "sa_umph", so that later runs report
// nothing.
class UMPHelper {
public:
    // The funnel steps; a member's name is the text sent.
    enum class EFunnelType {
        ump_0100_call_init = 0,
        ump_0110_call_update = 1,
        ump_0111_callback_update = 2,
        ump_0112_update_haserror = 3,
        ump_0113_done_update = 4,
        ump_0200_callback_init = 5,
        ump_0210_failed_init = 6,
        ump_0220_canrequestads = 7,
        ump_0221_notrequired = 8,
        ump_0221_obtained = 9,
        ump_0221_required = 10,
        ump_0221_unknown = 11,
        ump_0300_call_showpopup = 12,
        ump_0310_callback_shopopup = 13,
        ump_0320_haserror = 14,
        ump_0330_isok = 15,
        ump_0331_notrequired = 16,
        ump_0331_obtained = 17,
        ump_0331_required = 18,
        ump_0331_unknown = 19,
    };

    // Writes the marker file once the step has ended on a first run; it lives with the first scene.
    class _Component : public platform::Behaviour {
    public:
        bool _flagNotFirst = false;

        // Flags the marker to be written, while the step still counts as a first run.
        void MarkedAsNotFirst();
        void Update() override;
    };

    using DoneCallback = std::function<void()>;
    using FormAnswer = std::function<void(const std::optional<std::string>& error)>;

    // The first-run marker file.
    static constexpr const char* SAVE_FILE_NAME = "sa_umph";

    // Runs the whole step; `doneCallback` runs exactly once when it has ended, on every outcome.
    static void RunUMPProc(DoneCallback doneCallback);
    // Updates the consent information; answers true once it was updated in this process.
    static void Init(std::function<void(bool)> doneCallback);
    // Loads and shows the form unless ads may be requested already; answers the form's error or none.
    static void LoadAndShowConsentFormIfRequired(FormAnswer onDismissed);
    // Ads may be requested: the status is not required or obtained. False, logged, before an update.
    static bool CanRequestAds();
    // The status is not required.
    static bool IsNotRequiredStatus();
    static bool IsInited() { return isInited_; }
    static void set_IsInited(bool value) { isInited_ = value; }
    // Ends the first run: the component writes the marker and no more funnel steps are sent.
    static void MarkedAsNotFirst();
    // Sends a funnel step, on a first run only.
    static void SendFunnelEvent(EFunnelType type);

    friend constexpr auto EnumMembers(EFunnelType) {
        using E = EFunnelType;
        return std::to_array<platform::EnumMember<E>>({
            {E::ump_0100_call_init, "ump_0100_call_init"},
            {E::ump_0110_call_update, "ump_0110_call_update"},
            {E::ump_0111_callback_update, "ump_0111_callback_update"},
            {E::ump_0112_update_haserror, "ump_0112_update_haserror"},
            {E::ump_0113_done_update, "ump_0113_done_update"},
            {E::ump_0200_callback_init, "ump_0200_callback_init"},
            {E::ump_0210_failed_init, "ump_0210_failed_init"},
            {E::ump_0220_canrequestads, "ump_0220_canrequestads"},
            {E::ump_0221_notrequired, "ump_0221_notrequired"},
            {E::ump_0221_obtained, "ump_0221_obtained"},
            {E::ump_0221_required, "ump_0221_required"},
            {E::ump_0221_unknown, "ump_0221_unknown"},
            {E::ump_0300_call_showpopup, "ump_0300_call_showpopup"},
            {E::ump_0310_callback_shopopup, "ump_0310_callback_shopopup"},
            {E::ump_0320_haserror, "ump_0320_haserror"},
            {E::ump_0330_isok, "ump_0330_isok"},
            {E::ump_0331_notrequired, "ump_0331_notrequired"},
            {E::ump_0331_obtained, "ump_0331_obtained"},
            {E::ump_0331_required, "ump_0331_required"},
            {E::ump_0331_unknown, "ump_0331_unknown"},
        });
    }

private:
    // The answer of the initialisation: the form when needed, else the status step and the end.
    static void OnInit(bool result, const DoneCallback& doneCallback);
    // The answer of the form step, then the end.
    static void OnFormDismissed(const std::optional<std::string>& error, const DoneCallback& doneCallback);
    // Ends the step: the marker, then the caller.
    static void Finish(const DoneCallback& doneCallback);
    // The status step that follows `notRequired` (one of the two runs of four status steps).
    static void SendStatusStep(EFunnelType notRequired);
    // Makes the marker writer of a first run.
    static void CreateComponent();
    // The request of this build: debug settings and a test device in development builds.
    static void RequestUpdate(std::function<void(bool)> doneCallback);
    // The consent status's name.
    static std::string StatusName();

    static inline Util::LogClassPrinter _logPrinter{"UMPHelper", "#9932cc"};
    static inline bool _isFirst = false;
    static inline platform::Ref<_Component> _comp;
    static inline bool isInited_ = false;
};

}  // namespace Orrivane::Ads
