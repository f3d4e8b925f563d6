/*
 * Prints a ray for logs, using Vector3's own stream output for both parts.
 */
#include "platform/runtime/Ray.h"

#include <ostream>

namespace platform {

std::ostream& operator<<(std::ostream& out, const Ray& ray) {
    return out << "Origin: " << ray.origin << ", Dir: " << ray.direction;
}

}  // namespace platform
