#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The liveness record an object shares with every handle to it; it outlives the object.
struct ObjectLife {
    bool alive = true;
};

// Base of everything a scene owns: a name, a process-unique instance id and liveness.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The object's name as the scene or the code gave it.
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // Unique for the process, never reused.
    int GetInstanceID() const { return instanceId_; }

    // False once the object has been destroyed (the memory may still be there until the end of the frame).
    bool IsAlive() const { return life_->alive; }

    // The record that handles share; marking it dead is how destruction becomes visible to them.
    const std::shared_ptr<ObjectLife>& life() const { return life_; }

protected:
    void MarkDestroyed() { life_->alive = false; }

private:
    std::string name_;
    int instanceId_;
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace platform
