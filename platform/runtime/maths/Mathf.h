#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

namespace platform {

// The engine's scalar maths: constants and helpers with the engine's exact rules (clamped lerps, Sign(0) is
// 1, rounding half to even, angles in degrees).
// The maths knows no frame clock (the runtime sits below the engine loop): what moves over time, such as
// SmoothDamp, takes the frame's seconds from its caller, which passes Time::deltaTime().
class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), as the engine's when flush-to-zero is off.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
    static float Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
    static float Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
    static float Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
    static float Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
    static float Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
    static float Atan2(float y, float x) {
        return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    }
    static float Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
    static float Pow(float f, float p) {
        return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
    }
    static float Exp(float power) { return static_cast<float>(std::exp(static_cast<double>(power))); }
    static float Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
    static float Log(float f, float base) {
        return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(base)));
    }
    static float Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }

    static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // The smallest of the values; 0 for none.
    static constexpr float Min(std::initializer_list<float> values) {
        if (values.size() == 0)
            return 0.0f;
        float m = *values.begin();
        for (float v : values)
            m = v < m ? v : m;
        return m;
    }
    // The largest of the values; 0 for none.
    static constexpr float Max(std::initializer_list<float> values) {
        if (values.size() == 0)
            return 0.0f;
        float m = *values.begin();
        for (float v : values)
            m = v > m ? v : m;
        return m;
    }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Nearest integer; a value exactly halfway goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f) { return std::nearbyint(f); }
    static int FloorToInt(float f) { return ToInt(std::floor(static_cast<double>(f))); }
    static int CeilToInt(float f) { return ToInt(std::ceil(static_cast<double>(f))); }
    // Nearest integer, halfway values to even as the engine (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
    static int RoundToInt(float f) { return ToInt(std::nearbyint(static_cast<double>(f))); }

    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float value, float min, float max) {
        if (value < min)
            return min;
        if (value > max)
            return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min)
            return min;
        if (value > max)
            return max;
        return value;
    }
    static constexpr float Clamp01(float value) {
        return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Steps from current towards target by at most maxDelta, never past it (a negative maxDelta moves away).
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta)
            return target;
        return current + Sign(target - current) * maxDelta;
    }

    // Whether two floats are equal within a tolerance relative to their size (1e-6 of the larger).
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // t wrapped into [0, length].
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }

    // Hermite ease between from and to, t clamped.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // The shortest signed difference from current to target in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f)
            delta -= 360.0f;
        return delta;
    }
    // Lerp in degrees along the shorter way around.
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f)
            delta -= 360.0f;
        return a + delta * Clamp01(t);
    }
    // MoveTowards in degrees along the shorter way around.
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta)
            return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    // Critically damped spring towards target (the engine's Game Programming Gems 4 1.10 form), never
    // overshooting; currentVelocity is the state the caller keeps between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime) {
        return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime,
                          maxSpeed, deltaTime);
    }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two at or above value; 0 for 0 and for values above 2^30, as the engine.
    static int NextPowerOfTwo(int value);
    // The power of two nearest to value (the upper one on a tie).
    static int ClosestPowerOfTwo(int value);

private:
    // A double already integral to int the way the engine's runtime converts: NaN and values out of range
    // give INT_MIN (the x86 "integer indefinite"), never undefined behaviour.
    static int ToInt(double d) {
        if (!(d >= -2147483648.0 && d < 2147483648.0))
            return std::numeric_limits<int>::min();
        return static_cast<int>(d);
    }
};

}  // namespace platform
