// Arithmetic on counts that come from files or from the network, where nothing rules out an overflow.
#pragma once

#include <algorithm>
#include <limits>

/// The int nearest to a number, without its fraction.
template <class Number>
constexpr int saturate(Number value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(static_cast<double>(value), Limits::min(), Limits::max()));
}

constexpr int saturatedSum(int a, int b) {
    return saturate(static_cast<long long>(a) + b);
}
