#pragma once

namespace Orrivane::Util {

// A resumable job of the framework: each MoveNext runs one step and answers whether more steps follow.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    // One step; false when the job has ended.
    virtual bool MoveNext() = 0;
};

}  // namespace Orrivane::Util
