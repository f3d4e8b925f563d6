/*
 * Parses, raises, divides and narrows GMP integers. Operands are left unchanged and each result is
 * a new value. Text that is no number and values too wide for 64 bits come back as nullopt.
 */
#include "platform/runtime/maths/BigInteger.h"

namespace platform {

namespace {

bool IsWhiteSpace(char c) {
    // The range '\t' to '\r' also takes in newline, vertical tab and form feed, whatever the
    // locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

BigInteger::BigInteger(std::int64_t value) {
    // mpz_class has no 64-bit constructor where long is 32 bits; the text form works everywhere.
    value_.set_str(std::to_string(value), 10);
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    std::string digits(text);
    // One sign at most: "+-5" is no number.
    if (!digits.empty() && digits.front() == '+') {
        // GMP's own parser does not accept a leading plus.
        digits.erase(0, 1);
    }
    // Index of the first digit. `text` still holds the original sign: "-5" gives 1, while "+-5"
    // has become "-5" with index 0, so its minus fails the digit test.
    const std::size_t first = !digits.empty() && digits.front() == '-' && text.front() != '+' ? 1 : 0;
    // The size test refuses "", "+" and "-", which have no digits left.
    if (digits.size() == first || digits.find_first_not_of("0123456789", first) != std::string::npos) {
        return std::nullopt;
    }
    return BigInteger(mpz_class(digits, 10));
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned long exponent) {
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), base.value_.get_mpz_t(), exponent);
    return BigInteger(result);
}

std::optional<std::int64_t> BigInteger::ToInt64() const {
    static const mpz_class kMin(std::to_string(INT64_MIN), 10);
    static const mpz_class kMax(std::to_string(INT64_MAX), 10);
    if (value_ < kMin || value_ > kMax) {
        return std::nullopt;
    }
    // The range check above guarantees that stoll cannot overflow.
    return std::stoll(value_.get_str(10));
}

BigInteger BigInteger::operator/(const BigInteger& other) const {
    if (sgn(other.value_) == 0) {
        return BigInteger();
    }
    mpz_class quotient;
    // Truncates toward zero, matching operator%: -7 / 2 gives -3 with remainder -1, so quotient
    // times divisor plus remainder restores the dividend.
    mpz_tdiv_q(quotient.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
    return BigInteger(quotient);
}

BigInteger BigInteger::operator%(const BigInteger& other) const {
    if (sgn(other.value_) == 0) {
        return BigInteger();
    }
    mpz_class remainder;
    mpz_tdiv_r(remainder.get_mpz_t(), value_.get_mpz_t(), other.value_.get_mpz_t());
    return BigInteger(remainder);
}

}  // namespace platform
