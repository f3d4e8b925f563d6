#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/runtime/maths/BigInteger.h"

namespace Orrivane::UI {

// How a currency counter counts with one amount type: the progress type of a pending gain, the number of
// icons a gain flies, a gain's share at a point of its count-up, the shown sum and the amount's text.
template <typename Amount>
struct CurrencyAmount;

// Counters of 32-bit and 64-bit amounts count in single precision.
template <typename Amount>
struct FloatCurrencyAmount {
    using Progress = float;

    static Progress Zero() { return 0.0f; }
    // The product rounded to the nearest integer, halves to even.
    static long long IconCount(float countPerValue, const Amount& target) {
        return std::llrint(countPerValue * static_cast<float>(target));
    }
    static Progress Share(const Amount& target, float ratio) { return ratio * static_cast<float>(target); }
    static Progress Add(Progress sum, Progress current) { return sum + current; }
    static Progress Start(const Amount& value) { return static_cast<float>(value); }
    static std::string Text(const Amount& value) { return std::to_string(value); }
    static bool Positive(const Amount& value) { return value > 0; }
};

template <>
struct CurrencyAmount<std::int32_t> : FloatCurrencyAmount<std::int32_t> {
    // The single-precision sum rounded in double precision; never below 0.
    static std::int32_t Shown(float sum) {
        return static_cast<std::int32_t>(std::max(0.0, std::nearbyint(static_cast<double>(sum))));
    }
};

template <>
struct CurrencyAmount<std::int64_t> : FloatCurrencyAmount<std::int64_t> {
    // The single-precision sum rounded in single precision; never below 0.
    static std::int64_t Shown(float sum) {
        return static_cast<std::int64_t>(std::max(0.0f, std::nearbyint(sum)));
    }
};

template <>
struct CurrencyAmount<platform::BigInteger> {
    using Progress = platform::BigInteger;
    // Fractions of big amounts are counted in ten-thousandths.
    static constexpr std::int64_t BIG_INTEGER_CALC_FACTOR = 10000;

    static Progress Zero() { return platform::BigInteger(0); }
    // target × trunc(countPerValue × 10000) ÷ 10000, truncated.
    static long long IconCount(float countPerValue, const platform::BigInteger& target) {
        const platform::BigInteger count =
            target * static_cast<std::int64_t>(countPerValue * BIG_INTEGER_CALC_FACTOR) /
            BIG_INTEGER_CALC_FACTOR;
        return count > platform::BigInteger(1000000) ? 1000000 : count.ToInt64().value_or(0);
    }
    static Progress Share(const platform::BigInteger& target, float ratio) {
        return target * static_cast<std::int64_t>(ratio * BIG_INTEGER_CALC_FACTOR) / BIG_INTEGER_CALC_FACTOR;
    }
    static Progress Add(const Progress& sum, const Progress& current) { return sum + current; }
    static Progress Start(const platform::BigInteger& value) { return value; }
    // The exact sum; never below 0.
    static platform::BigInteger Shown(const Progress& sum) {
        return sum.Sign() < 0 ? platform::BigInteger(0) : sum;
    }
    static std::string Text(const platform::BigInteger& value) { return value.ToString(); }
    static bool Positive(const platform::BigInteger& value) { return value.Sign() > 0; }
};

}  // namespace Orrivane::UI
