#include "tests/tool/photos/simulator/ExactMath.h"

#include <array>
#include <cmath>

namespace exact_math {

namespace {

constexpr double Ln2 = 0.69314718055994530942;

// 1 / n for the series' terms: a multiplication is much quicker than a division, and a constant's
// rounding is the same everywhere.
constexpr auto Reciprocals = [] {
    std::array<double, 24> r{};
    for (std::size_t n = 1; n < r.size(); ++n) r[n] = 1.0 / static_cast<double>(n);
    return r;
}();

} // namespace

double Exp(double x)
{
    if (x < -700) return 0;
    // x = k ln 2 + r with |r| <= ln 2 / 2; e^r from its series; 2^k exactly.
    const double k = std::floor(x / Ln2 + 0.5);
    const double r = x - k * Ln2;
    double term = 1, sum = 1;
    for (std::size_t n = 1; n <= 14; ++n) term = term * r * Reciprocals[n], sum += term;
    return std::ldexp(sum, static_cast<int>(k));
}

double Log(double x)
{
    // x = m 2^e with m in [sqrt(1/2), sqrt(2)); log m = 2 atanh((m - 1) / (m + 1)) from its series.
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.70710678118654752440) m *= 2, --e;
    const double s = (m - 1) / (m + 1), s2 = s * s;
    double term = s, sum = 0;
    for (std::size_t n = 1; n <= 23; n += 2) sum += term * Reciprocals[n], term *= s2;
    return 2 * sum + e * Ln2;
}

double Pow(double x, double y) { return x <= 0 ? 0 : Exp(y * Log(x)); }

double Sin(double radians)
{
    // Angles up to half a turn here (views and rolls): fifteen terms of the series reach the last place.
    const double r2 = radians * radians;
    double term = radians, sum = radians;
    for (int n = 1; n <= 14; ++n) term = -term * r2 / ((2 * n) * (2 * n + 1)), sum += term;
    return sum;
}

double Cos(double radians)
{
    const double r2 = radians * radians;
    double term = 1, sum = 1;
    for (int n = 1; n <= 14; ++n) term = -term * r2 / ((2 * n - 1) * (2 * n)), sum += term;
    return sum;
}

} // namespace exact_math
