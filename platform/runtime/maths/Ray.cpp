/*
 * Normalises the direction once, at construction, which GetPoint's distances rely on, and writes a
 * ray as text.
 */
#include "platform/runtime/maths/Ray.h"

#include <ostream>

namespace platform {

Ray::Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

std::ostream& operator<<(std::ostream& out, const Ray& ray) {
    return out << "Origin: " << ray.origin.ToString() << ", Dir: " << ray.direction.ToString();
}

}  // namespace platform
