#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/maths/Vector2.h"
#include "platform/runtime/maths/Vector3.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Pointer, touch and key state of the current frame. The front end or a scripted input file feeds
// events; they take effect at the next frame's input step, so a whole run can be replayed.
class Input {
    enum class Kind { Down, Move, Up, Axis, Key, FingerDown, FingerUp };
    struct Event {
        Kind kind;
        Vector2 point;
        std::string name;
        float value = 0.0f;
    };

    static inline std::vector<Event> queued_;
    static inline Vector2 pointer_;
    static inline bool pointerDown_ = false;
    static inline bool pressedThisFrame_ = false;
    static inline bool releasedThisFrame_ = false;
    static inline std::vector<Touch> touches_;
    // Fingers held beside the pointer, by id, with whether they came down this frame.
    static inline std::map<int, std::pair<Vector2, bool>> fingers_;
    static inline std::map<std::string, float> axes_;
    static inline std::set<std::string> keysHeld_;
    static inline std::set<std::string> keysDown_;
    static inline std::set<std::string> keysUp_;

public:
    // The pointer is the first finger and the left mouse button alike.
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static Touch GetTouch(int index) { return touches_.at(static_cast<std::size_t>(index)); }
    static Vector3 mousePosition() { return {pointer_.x, pointer_.y, 0.0f}; }
    // Button 0 held, pressed this frame, released this frame.
    static bool GetMouseButton(int button) { return button == 0 && pointerDown_; }
    static bool GetMouseButtonDown(int button) { return button == 0 && pressedThisFrame_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && releasedThisFrame_; }
    // A named button held, pressed this frame, released this frame: "Fire1" is the pointer (the first
    // finger or the left mouse button); no other button is set up, and an unknown name is never pressed.
    static bool GetButton(const std::string& name) { return IsPointerButton(name) && pointerDown_; }
    static bool GetButtonDown(const std::string& name) { return IsPointerButton(name) && pressedThisFrame_; }
    static bool GetButtonUp(const std::string& name) { return IsPointerButton(name) && releasedThisFrame_; }
    // A named axis ("Horizontal", "Vertical") in [-1, 1]; 0 when never set.
    static float GetAxis(const std::string& name) { return GetAxisRaw(name); }
    static float GetAxisRaw(const std::string& name);
    // A named key ("Escape", "Space") held, pressed or released this frame.
    static bool GetKey(const std::string& key) { return keysHeld_.contains(key); }
    static bool GetKeyDown(const std::string& key) { return keysDown_.contains(key); }
    static bool GetKeyUp(const std::string& key) { return keysUp_.contains(key); }

    // Feeding side: queued until the next input step.
    static void PointerDown(const Vector2& screenPoint);
    static void PointerMove(const Vector2& screenPoint);
    static void PointerUp(const Vector2& screenPoint);
    static void SetAxis(const std::string& name, float value);
    static void SetKey(const std::string& key, bool held);
    // A further finger (id 1 and up) comes down at a screen point or lifts; it only adds to the touches.
    static void FingerDown(int fingerId, const Vector2& screenPoint);
    static void FingerUp(int fingerId);

    // Engine side: applies the queued events as this frame's state.
    static void BeginFrame();
    static void Reset();

private:
    static bool IsPointerButton(const std::string& name) { return name == "Fire1"; }
    static void Apply(const Event& event, Vector2& previous);
};

}  // namespace platform
