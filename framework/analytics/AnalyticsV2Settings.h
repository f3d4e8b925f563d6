#pragma once

#include <string>

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/ScriptableObject.h"

namespace Orrivane::Core::AnalyticsV2 {

// The analytics settings asset "Orrivane/AnalyticsV2Settings": whether stages also report funnel steps,
// up to which stage, and the world and stage texts of the stage reports.
class AnalyticsV2Settings : public platform::ScriptableObject {
public:
    // The texts the stage reports are built of.
    struct _StageSettings {
        // Prefix of world names in progression and event texts.
        std::string _prefix_world = "world";
        // Prefix of stage names in the same texts.
        std::string _prefix_stage = "stage";
        // World-type text for which the attribution stage report sends stage tokens.
        std::string _adjust_world = "world";
        // Stage-type text for which the attribution stage report sends stage tokens.
        std::string _adjust_stage = "stage";

        const std::string& Prefix_World() const { return _prefix_world; }
        const std::string& Prefix_Stage() const { return _prefix_stage; }
        const std::string& AdjustKey_World() const { return _adjust_world; }
        const std::string& AdjustKey_Stage() const { return _adjust_stage; }
        // Lists the record's fields in its order.
        void Serialize(platform::FieldVisitor& visitor);
    };

    // Kept for the asset's sake; nothing reads it.
    bool _useLog = true;
    // Stages report funnel steps too.
    bool _useStageAutoFunnel = true;
    // Stages above this number report no funnel step.
    int _autoFunnelLastStage = 5;
    // The stage reports' texts.
    _StageSettings _stageSetting;
    // The mediation SDK's name as the ad reports give it to the analytics services.
    std::string _adsSdkName = "max";

    bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
    int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
    const _StageSettings& StageSettings() const { return _stageSetting; }
    const std::string& AdsSdkName() const { return _adsSdkName; }

    // Lists the asset's fields in its order.
    void Serialize(platform::FieldVisitor& visitor) override;

    // The shipped asset, or one with the defaults above (logged) when the build ships none.
    static const AnalyticsV2Settings& Load();
    // Whether the last Load found the shipped asset.
    static bool IsShipped() { return static_cast<bool>(cached_); }

private:
    static inline platform::Ref<AnalyticsV2Settings> cached_;
    static inline bool missingReported_ = false;
};

}  // namespace Orrivane::Core::AnalyticsV2
