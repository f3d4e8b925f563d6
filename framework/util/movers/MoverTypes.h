#pragma once

namespace Orrivane::Util {

// Registers the pose markers, transformers and the camera controller, for scenes that carry them.
class MoverTypes {
public:
    static void Register();
};

}  // namespace Orrivane::Util
