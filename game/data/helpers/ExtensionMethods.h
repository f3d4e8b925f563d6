#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/tasks/CancellationToken.h"
#include "platform/core/tasks/Task.h"
#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {
class Animator;
class NavMeshAgent;
}  // namespace platform

namespace TALMERIX {

// The helpers the whole game shares: the stage-change cancel flag, amount texts, the flights of items,
// food, trash and money, and two small conversions.
class ExtensionMethods {
public:
    // Set while a stage change stops the park; the park's async loops end when they see it.
    static inline bool isCancel = false;
    // Name of a character's pelvis attach point; a flight into it lands relative to its height.
    static constexpr std::string_view attachPointPelvis = "Pelvis _AttachPoint";
    // Where the collect cue finds the HUD's money bar to pop; the HUD installs it.
    static inline std::function<platform::Transform*()> moneyBar;

    // The amount as shown on screen: plain below 1000, else thousands with one cut decimal and "k".
    static std::string Convert(int amount);
    // The same for a float amount, cut toward zero first (held at the 32-bit limits).
    static std::string Convert(float amount);
    // Dresses `wearer` in the pooled model `key`: shown under it at its place, size and turn; answers the
    // model's animator (found while the wearer is still hidden), or nullptr when the pool has no such
    // model.
    static platform::Animator* WearModel(platform::Transform& wearer, std::string_view key);
    // Sends an agent that is active and enabled on its way to `destination`; false for any other agent.
    static bool SetOff(platform::NavMeshAgent* agent, platform::Vector3 destination);
    // Takes the oldest action off an arrival queue and runs it; nothing for an empty queue.
    static void RunNextAction(std::deque<std::function<void()>>& queue);
    // Flies an item along an arc to `destination`, into `_parent` when given; completes when it landed.
    static platform::Task<void> MoveObject(platform::Transform& moved, platform::Vector3 destination,
                                           platform::Transform* _parent, bool pushToPool, bool player = false,
                                           bool ancher = false, platform::Vector3 completePos = {},
                                           bool food = false);
    // Flies an item along a random curve to a moving target (money from a pile to the avatar).
    static platform::Task<void> MoveInRandomArc(platform::Transform& moved, platform::Transform& target,
                                                bool pushToPool);
    // The same on the HUD, in interface units and without turning the item.
    static platform::Task<void> MoveInRandomArcUI(platform::Transform& moved, platform::Transform& target,
                                                  bool pushToPool);
    // (x, y) on the ground: (x, 0, y).
    static platform::Vector3 ToXZ(platform::Vector2 vector);
    // The failure's message and, after " \n", its stack trace (C++ failures carry none).
    static std::string GetFullException(const std::exception& failure);

private:
    // The control points and clock of one random arc.
    struct Arc {
        platform::Vector3 p1;
        platform::Vector3 p2;
        float length = 1.0f;
        // Lift of the moving end above the target.
        float lift = 0.0f;
        // Whether the item looks along the curve.
        bool turn = false;
    };
    static platform::Task<void> FlyArc(platform::Ref<platform::Transform> item,
                                       platform::Ref<platform::Transform> target, Arc arc, bool pushToPool);
    // True once the flight belongs to a park that is being stopped or was taken back.
    static bool Cut(const platform::CancellationToken& takeBack);
    // Gives a pooled item back, unless the pool handed it to someone else meanwhile.
    static void GiveBack(const platform::Ref<platform::Transform>& item, unsigned issue);
    // Lands a flown item in its holder, or at the destination when it has none (any more).
    static void Land(platform::Transform& moved, const platform::Ref<platform::Transform>& holder,
                     platform::Vector3 destination, bool ancher, platform::Vector3 completePos);
    // Scales to `peak` in 0.1 s and back to 1 in 0.1 s.
    static void Pop(platform::Transform& popped, float peak);
    // The sound and the money-bar pop that end a collected flight.
    static void ChaScaleAnim();
};

}  // namespace TALMERIX
