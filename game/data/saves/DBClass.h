#pragma once

#include <functional>

namespace TALMERIX::DB {

// Base of the records saved by collection. The listener is not saved: a notifying save runs it first,
// which is how the stage-level gauge learns of star points before the file is written.
class DBClass {
public:
    virtual ~DBClass() = default;

    // Change listener that a notifying save invokes before writing; not saved.
    std::function<void()> OnValueChanged;
};

}  // namespace TALMERIX::DB
