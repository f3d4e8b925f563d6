/*
 * Binds ride component classes to fixed text names in the type registry and attaches the methods
 * that can be called by name on some of them. Register is a flat run of independent entries that
 * keep no state here. The text names do not strictly follow the C++ namespaces, so a name has to
 * be read from its entry and not derived from the class.
 */
#include "game/park/rides/RideTypes.h"

#include "game/park/rides/Attraction_Type1.h"
#include "game/park/rides/Attraction_Type2.h"
#include "game/park/rides/Attraction_Type2_MultiVisitor.h"
#include "game/park/rides/Attraction_Type2_animcontroll.h"
#include "game/park/rides/Attraction_Type3.h"
#include "game/park/rides/Attraction_Type3_AnimControll.h"
#include "game/park/rides/Attraction_Type4.h"
#include "game/park/rides/GhostZonePannel.h"
#include "game/park/rides/OnTriggerEndBox.h"
#include "game/park/rides/OnTriggerStartBox.h"
#include "game/park/rides/PhotoZone.h"
#include "game/park/rides/PhotozoneCameraEvent.h"
#include "game/park/rides/PlayerRideAttractionTrigger.h"
#include "game/park/rides/SeatList.h"
#include "platform/core/objects/TypeRegistry.h"

void RideTypes::Register() {
    using namespace TALMERIX::Attraction;
    platform::TypeRegistry::Register<Attraction_Type1>("TALMERIX.Attraction.Attraction_Type1");
    // The first text names the type, and each Method pairs a text with a member function. Renaming
    // the C++ method leaves the text as it is, so whatever calls it by name is not affected.
    platform::TypeRegistry::Register<GhostZonePannel>("GhostZonePannel")
        .Method("Play", &GhostZonePannel::Play)
        .Method("BackPlay", &GhostZonePannel::BackPlay);
    platform::TypeRegistry::Register<TALMERIX::Attraction_Type2>("TALMERIX.Attraction_Type2");
    platform::TypeRegistry::Register<TALMERIX::Attraction_Type2_animcontroll>(
        "TALMERIX.Attraction_Type2_animcontroll")
        .Method("SitPlay", &TALMERIX::Attraction_Type2_animcontroll::SitPlay);
    platform::TypeRegistry::Register<TALMERIX::OnTriggerStartBox>("TALMERIX.OnTriggerStartBox");
    platform::TypeRegistry::Register<TALMERIX::OnTriggerEndBox>("TALMERIX.OnTriggerEndBox");
    // Registered without the TALMERIX prefix although the class lives in that namespace; SeatList
    // and PhotozoneCameraEvent below are named the same way.
    platform::TypeRegistry::Register<TALMERIX::Attraction_Type2_MultiVisitor>(
        "Attraction_Type2_MultiVisitor");
    platform::TypeRegistry::Register<TALMERIX::SeatList>("SeatList");
    platform::TypeRegistry::Register<TALMERIX::PlayerRideAttractionTrigger>(
        "TALMERIX.PlayerRideAttractionTrigger");
    platform::TypeRegistry::Register<TALMERIX::PhotoZone>("TALMERIX.PhotoZone");
    platform::TypeRegistry::Register<TALMERIX::PhotozoneCameraEvent>("PhotozoneCameraEvent")
        .Method("PlayerAnim", &TALMERIX::PhotozoneCameraEvent::PlayerAnim)
        .Method("TakePicture", &TALMERIX::PhotozoneCameraEvent::TakePicture)
        .Method("Exit", &TALMERIX::PhotozoneCameraEvent::Exit);
    platform::TypeRegistry::Register<Attraction_Type3>("TALMERIX.Attraction.Attraction_Type3");
    platform::TypeRegistry::Register<Attraction_Type3_AnimControll>("TALMERIX.Attraction_Type3_AnimControll")
        .Method("AttractionAnimEnd", &Attraction_Type3_AnimControll::AttractionAnimEnd);
    platform::TypeRegistry::Register<Attraction_Type4>("TALMERIX.Attraction.Attraction_Type4")
        .Method("TrashPlacement", &Attraction_Type4::TrashPlacement);
}
