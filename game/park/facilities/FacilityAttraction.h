#pragma once

class VisitorUnit;

namespace platform {
class Animator;
}

// What a facility's building needs of the ride, shop or photo zone on its object: the kind that decides
// the service rules, the serving gate, the entry of a served visitor and its exit, the seated visitors
// taken off and put back around a model swap, and the animator of a shown model.
class FacilityAttraction {
public:
    // The kinds the building tells apart.
    enum class Kind { Type1, Type2, Type3, Type4, PhotoZone, SnackShop, GoodsShop };
    // Where a seated ride's cycle stands.
    enum class Status { Entrance, Playing, Exit };

    virtual ~FacilityAttraction() = default;

    virtual Kind AttractionKind() const = 0;
    // True while the front visitor may not be let in (entrance closed, start box busy, ride full, no free
    // table, shop empty).
    virtual bool IsServeBlocked() const = 0;
    // A served visitor enters.
    virtual void Entrance(VisitorUnit& visitor) = 0;
    // A visitor's use is over and it leaves (seated rides, photo zone, goods shops).
    virtual void Exit(VisitorUnit& visitor) = 0;
    // Takes the seated visitors off the shown model before it is hidden.
    virtual void BringVisitor(bool preview) = 0;
    // Seats them on the model now shown.
    virtual void ReturnVisitor(bool preview) = 0;
    // The animator of variant `index` of `level`; none when the ride has no such model.
    virtual platform::Animator* SearchAnim(int level, int index) = 0;
    // Seats of the ride at `level`; 0 for kinds without seats.
    virtual int MaximumPeople(int /*level*/) const { return 0; }
    // Where the ride's cycle stands; kinds without a cycle always take riders in.
    virtual Status attractionStatus() const { return Status::Entrance; }
    // Riders aboard; 0 for kinds without seats.
    virtual int RiderCount() const { return 0; }
};
