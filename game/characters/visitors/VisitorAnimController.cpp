/*
 * Passes the visitor's state to the animator as a float, so isSitting arrives as 2.0. Until
 * Settings has supplied an animator, SetAnim only stores the facility.
 */
#include "game/characters/visitors/VisitorAnimController.h"

#include "game/characters/visitors/VisitorUnit.h"
#include "game/park/facilities/Building.h"

namespace TALMERIX::Animation::Customer {

void VisitorAnimController::Settings(VisitorUnit& visitor) {
    visitUnit = &visitor;
    _anim = visitor.anim;
}

void VisitorAnimController::SetAnim(AnimState state, Building* at) {
    building = at;
    if (_anim) {
        _anim->SetFloat("AnimState", static_cast<float>(state));
    }
}

}  // namespace TALMERIX::Animation::Customer
