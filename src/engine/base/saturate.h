#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic on `int` that stops at the ends of its range, for amounts that data or long play can drive anywhere.
namespace wm::Saturate {

constexpr int ToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Toward zero; NaN gives 0.
constexpr int Truncate(double value) {
    if (value != value) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int Add(int a, int b) {
    return ToInt(std::int64_t{a} + b);
}
constexpr int Subtract(int a, int b) {
    return ToInt(std::int64_t{a} - b);
}
constexpr int Multiply(int a, int b) {
    return ToInt(std::int64_t{a} * b);
}
/// `b` must not be 0.
constexpr int Divide(int a, int b) {
    return ToInt(std::int64_t{a} / b);
}
constexpr int Abs(int value) {
    return value < 0 ? Subtract(0, value) : value;
}
constexpr void AddTo(int& total, int amount) {
    total = Add(total, amount);
}

}  // namespace wm::Saturate
