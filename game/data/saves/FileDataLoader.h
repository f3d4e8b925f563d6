#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "game/data/vocabulary/TypeName.h"
#include "platform/core/log/Log.h"

namespace TALMERIX {

// Base of the file loaders: the subclass loads, this reports a load that came back empty.
template <typename T>
class FileDataLoader {
public:
    virtual ~FileDataLoader() = default;

    // The subclass's result; an empty one is logged with the loader's class name first.
    std::optional<T> DataLoad() {
        std::optional<T> data = DataLoadProcess();
        if (!data) {
            platform::Log::Error(":::: [" + TypeName::Plain(typeid(*this)) +
                                 "] Data loading failed. Returned null.");
        }
        return data;
    }

protected:
    // The subclass's loading step.
    virtual std::optional<T> DataLoadProcess() = 0;
};

}  // namespace TALMERIX
