/*
 * Reads an integer vector by component index, measures the distance between two vectors and prints
 * one as text. Streaming a vector goes through ToString, so both give the same form.
 */
#include "platform/runtime/Vector3Int.h"

#include <ostream>
#include <stdexcept>

namespace platform {

int Vector3Int::operator[](int index) const {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
}

int& Vector3Int::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
}

float Vector3Int::Distance(Vector3Int a, Vector3Int b) {
    // Each component is widened to double before the subtraction, so 2000000000 and -2000000000
    // differ by 4000000000 instead of overflowing int. The result becomes a float only after the
    // square root.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

std::string Vector3Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
}

std::ostream& operator<<(std::ostream& out, Vector3Int v) {
    return out << v.ToString();
}

}  // namespace platform
