/*
 * Implements the non-inline parts of the integer 2D vector: integer division that throws on a zero
 * divisor, indexed component access through a table of member pointers, distance, and text output,
 * with the stream operator reusing ToString.
 */
#include "platform/runtime/maths/Vector2Int.h"

#include "platform/runtime/records/MemberIndex.h"

#include <limits>
#include <ostream>
#include <stdexcept>

namespace platform {

int intmath::Div(int a, int b) {
    if (b == 0)
        throw std::domain_error("Attempted to divide by zero.");
    if (b == -1)
        return Neg(a);  // INT_MIN / -1 wraps instead of trapping
    return a / b;
}

// The members in index order.
constexpr int Vector2Int::*kVector2IntMembers[] = {&Vector2Int::x, &Vector2Int::y};

int Vector2Int::operator[](int index) const {
    return MemberAt(*this, kVector2IntMembers, index, "Vector2Int");
}

int& Vector2Int::operator[](int index) {
    return MemberAt(*this, kVector2IntMembers, index, "Vector2Int");
}

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
    // Widening to double before subtracting keeps distant components from overflowing: 2000000000
    // - (-2000000000) is 4000000000, which an int cannot hold.
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

std::string Vector2Int::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::ostream& operator<<(std::ostream& out, Vector2Int v) {
    return out << v.ToString();
}

}  // namespace platform
