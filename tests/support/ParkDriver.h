#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/loop/Engine.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {
class Button;
}

namespace testing_support {

// A player who plays the selected park on their own: they look at the park, pick what needs doing (an
// open window to tap away, a broken ride, a pad they can pay, a pile to collect, a line to serve, food,
// boxes or litter to carry) and walk there with the stick along the navigation path's corners. They
// change nothing in the park but through the stick and the windows' buttons.
class ParkDriver {
public:
    // A moment the player saw, with the game time it was first seen.
    struct Milestone {
        std::string name;
        float at = 0.0f;
    };
    // What one window looks like to the player: the button they tap to get past it while it is open, null
    // while it is closed.
    struct Window {
        std::string name;
        std::function<platform::Button*()> button;
    };
    // What the player goes somewhere to do.
    enum class Chore {
        Pay,
        CollectPile,
        Serve,
        Repair,
        FetchFood,
        ServeFood,
        FetchBoxes,
        DeliverBoxes,
        PickLitter,
        EmptyStack,
    };
    // Why a play ended.
    enum class Outcome { Ended, Stalled, OverCap, Frozen, Blocked };

private:
    // Where the player goes next, what for, and when they are done there.
    struct Goal {
        Chore chore;
        std::string what;
        platform::Vector3 at;
        std::function<bool()> done;
        float standSeconds = 1.0f;
        // The goal only works on a fresh step onto it (a pay pad): an avatar already on it steps off first.
        bool freshStep = false;
    };
    // A milestone check, run every frame until it holds once.
    struct Sight {
        std::string name;
        std::function<bool()> seen;
    };

    platform::Engine& engine_;
    float stallSeconds_;
    float capSeconds_;
    std::vector<Window> windows_;
    std::vector<Sight> sights_;
    std::vector<Milestone> milestones_;
    // How often each chore was carried out.
    std::map<Chore, int> done_;
    // The pads armed at the last look, and when one was last paid.
    std::set<std::string> armed_;
    std::set<std::string> paid_;
    float lastPaid_ = 0.0f;
    // What the player was after at the last pick.
    std::string waiting_;
    // Goals that could not be reached, by where they are and when, so that the picks of the next while pass
    // them by.
    std::vector<std::pair<platform::Vector3, float>> unreachable_;
    int frozenFrames_ = 0;
    // An open window's button the player's finger could not press.
    bool blocked_ = false;

public:
    // `stallMinutes`: longest game time without a pad paid; `capMinutes`: longest play.
    ParkDriver(platform::Engine& engine, float stallMinutes, float capMinutes);

    // Adds a window the player knows how to get past; the park's own popups are known from the start.
    void AddWindow(Window window);
    // Adds a milestone to watch for, in the order they are expected.
    void Watch(std::string name, std::function<bool()> seen);

    // Plays until only "End" is armed, a stall, the cap, a freeze or a window's button that cannot be
    // tapped; says which.
    Outcome PlayToEnd();

    const std::vector<Milestone>& milestones() const { return milestones_; }
    // How often the player carried out `chore`.
    int Done(Chore chore) const { return done_.count(chore) ? done_.at(chore) : 0; }
    // What the player was after when the play ended, where the avatar stood, what it carried, the money
    // and the armed pads.
    std::string Situation() const;
    // Whether the player saw the pad `key` armed and then paid.
    bool Paid(const std::string& key) const { return paid_.count(key) > 0; }
    // The keys armed now.
    static std::set<std::string> ArmedKeys();

private:
    void AddParkWindows();
    // Taps the first open window's button where it shows, once it takes the finger; false when none is open.
    bool TapOpenWindow();
    bool AnyWindowOpen() const;
    std::optional<Goal> NextGoal() const;
    std::optional<Goal> Deliver() const;
    std::optional<Goal> Repair() const;
    std::optional<Goal> Pay(bool affordableOnly) const;
    std::optional<Goal> CollectPile() const;
    std::optional<Goal> Serve() const;
    std::optional<Goal> FetchFood() const;
    std::optional<Goal> FetchBoxes() const;
    // With food no table wants in the way of the boxes a goods shop needs, the player waits at a snack
    // table for a visitor who orders.
    std::optional<Goal> OfferFood() const;
    std::optional<Goal> PickLitter() const;
    bool Reachable(platform::Vector3 at) const;

    // Walks to `goal`, stepping off first when it needs a fresh step and the avatar stands on it; false
    // when the avatar did not get there.
    bool Approach(const Goal& goal);
    // Walks to `goal` with the stick held, corner by corner; false when the avatar did not get there.
    bool WalkTo(const Goal& goal);
    // Stands still with the stick released until the goal is done, a window opens or its time is up.
    void StandAt(const Goal& goal);
    // Runs one frame and watches it; false once the play is to stop.
    bool Frame();
    void Look();
    std::optional<Outcome> Verdict() const;
    float Now() const;
};

}  // namespace testing_support
