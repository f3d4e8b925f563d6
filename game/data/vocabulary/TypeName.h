#pragma once

#include <string>
#include <typeinfo>

namespace TALMERIX {

// Class names as the runtime reported them: the plain name, without namespace, as the singleton gives
// the objects it creates and the file loaders print in their errors.
class TypeName {
public:
    // The plain class name of `type`: "TriggerManager" for TALMERIX::Azurel::TriggerManager.
    static std::string Plain(const std::type_info& type);
};

}  // namespace TALMERIX
