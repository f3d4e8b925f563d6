#pragma once

namespace Orrivane::Util {

class IPoolBase;

// An object that wants to know about the pool it lives in and about its life there.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    // The pool sets it when it makes the object and clears it when it terminates it.
    virtual void set_OwnPool(IPoolBase* pool) = 0;
    // The pool the object lives in, or nullptr.
    virtual IPoolBase* OwnPool() const = 0;
    // Once, after the object was made.
    virtual void OnGenerate() = 0;
    // Each time the object is handed out.
    virtual void OnGet() = 0;
    // Each time the object goes back into storage.
    virtual void OnReturn() = 0;
    // Once, when the pool disposes of the object.
    virtual void OnTerminate() = 0;
};

}  // namespace Orrivane::Util
