/*
 * Implements the non-inline parts of the integer 3D vector: component access by index through a
 * member-pointer table, distance, and text output shared by ToString and the stream operator.
 */
#include "platform/runtime/maths/Vector3Int.h"

#include "platform/runtime/records/MemberIndex.h"

#include <ostream>
#include <stdexcept>

namespace platform {

// The members in index order.
constexpr int Vector3Int::*kVector3IntMembers[] = {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};

int Vector3Int::operator[](int index) const {
    return MemberAt(*this, kVector3IntMembers, index, "Vector3Int");
}

int& Vector3Int::operator[](int index) {
    return MemberAt(*this, kVector3IntMembers, index, "Vector3Int");
}

float Vector3Int::Distance(Vector3Int a, Vector3Int b) {
    // Subtracts in double because the difference of two ints can need 33 bits; the result is
    // narrowed to float only after the root.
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
