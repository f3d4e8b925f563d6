#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <gmpxx.h>

namespace platform {

// A signed integer of any size (GMP), for currency amounts beyond 64 bits and their decimal texts.
// Division and remainder by zero give 0 instead of stopping the process.
class BigInteger {
    mpz_class value_;

public:
    // Zero.
    BigInteger() = default;
    // A 64-bit value.
    BigInteger(std::int64_t value);  // NOLINT(google-explicit-constructor): small numbers mix freely

    // A decimal text: optional white space around, one optional sign, digits only; nullopt otherwise.
    static std::optional<BigInteger> Parse(std::string_view text);
    // base raised to `exponent`.
    static BigInteger Pow(const BigInteger& base, unsigned long exponent);

    // Decimal digits, "-" first when negative.
    std::string ToString() const { return value_.get_str(10); }
    // -1, 0 or 1.
    int Sign() const { return sgn(value_); }
    // The value when it fits in 64 bits; nullopt otherwise.
    std::optional<std::int64_t> ToInt64() const;

    // Exact sum, difference and product.
    BigInteger operator+(const BigInteger& other) const {
        return BigInteger(mpz_class(value_ + other.value_));
    }
    BigInteger operator-(const BigInteger& other) const {
        return BigInteger(mpz_class(value_ - other.value_));
    }
    BigInteger operator*(const BigInteger& other) const {
        return BigInteger(mpz_class(value_ * other.value_));
    }
    // Quotient truncated toward zero; 0 for a zero divisor.
    BigInteger operator/(const BigInteger& other) const;
    // Remainder with the sign of the dividend; 0 for a zero divisor.
    BigInteger operator%(const BigInteger& other) const;
    // The negated value.
    BigInteger operator-() const { return BigInteger(mpz_class(-value_)); }
    // By value.
    bool operator==(const BigInteger& other) const { return cmp(value_, other.value_) == 0; }
    std::strong_ordering operator<=>(const BigInteger& other) const {
        return cmp(value_, other.value_) <=> 0;
    }

private:
    explicit BigInteger(mpz_class value) : value_(std::move(value)) {}
};

}  // namespace platform
