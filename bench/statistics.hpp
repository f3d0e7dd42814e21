#pragma once

// The figures the benchmarks share: the median and the quartiles of a series, a series shown as
// "median (lower quartile-upper quartile)", each round's ratio of two series measured in turns, and a
// target with its limit.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace kelvara::bench {

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The value below which `share` of `values` lie, interpolated between neighbours.
inline double quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const double at = share * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

// "median (lower quartile-upper quartile)".
inline std::string spread(const std::vector<double>& values, int decimals) {
    char text[96];
    std::snprintf(text, sizeof text, "%.*f (%.*f-%.*f)", decimals, median(values), decimals,
                  quantile(values, 0.25), decimals, quantile(values, 0.75));
    return text;
}

// Each round's figure of `a` over the same round's figure of `b`.
inline std::vector<double> round_ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        ratios.push_back(a[i] / b[i]);
    }
    return ratios;
}

struct Target {
    std::string what;
    double value;
    double limit;  // 0: reported only
};

}  // namespace kelvara::bench
