#pragma once

#include <string>

#include "platform/core/loop/Application.h"

namespace testing_support {

// A park of this version whose ticket office is built, with 17 of the 19 star points of level 1 and the
// first kids' ride's pad armed: its 3 star points reach the threshold. The player, stage and trigger files.
inline std::string NearLevel2User() {
    return R"({"stageMoneys":[500,0,0,0,0,0,0],"stageStarData":{"Stage1":{"LevelMax":false,"StarLevel":1,)"
           R"("StarPoint":17}},"Version":")" +
           platform::Application::version() + R"("})";
}
inline constexpr const char* kOfficeBuilt =
    R"({"workerdatas":{},"buildingDatas":{"TicketOffice":{"Level":0,"ModelingIndex":0,"HireStaff":false,)"
    R"("NeedMaintenance":false,"SaveMoney":0}}})";
inline constexpr const char* kRideArmed =
    R"({"_savetriggerdata":{"KidsRide01_Unlock":30},"_remainingtriggerkeydata":{},"_areatriggerdata":{}})";

}  // namespace testing_support
