#pragma once

namespace Orrivane::Util {

class IPoolObject;

// The untyped face of a pool, through which a pooled object gives itself back without knowing the
// pool's element type. An object the pool does not hold, of whatever type, counts as absent.
class IPoolBase {
public:
    virtual ~IPoolBase() = default;
    // Whether the object is active or stored in this pool.
    virtual bool Contains(const IPoolObject* item) const = 0;
    // Takes a handed-out object back into storage.
    virtual void Return(const IPoolObject* item) = 0;
    // Disposes of an object for good.
    virtual void Terminate(const IPoolObject* item) = 0;
};

}  // namespace Orrivane::Util
