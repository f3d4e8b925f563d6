/*
 * Turns a runtime type name into a bare class name by demangling it and cutting the namespace.
 */
#include "game/data/vocabulary/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace TALMERIX {

std::string TypeName::Plain(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && readable ? readable.get() : type.name();
    // The namespace ends at the last "::" before any template arguments.
    const std::size_t arguments = name.find('<');
    // Stopping at "<" keeps "::" inside arguments intact: "A::Box<B::C>" gives "Box<B::C>".
    const std::size_t separator = name.rfind("::", arguments);
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace TALMERIX
