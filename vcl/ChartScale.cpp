#include "vcl/ChartScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Values within this share of a step of a whole step count as on it, so that 0.1 * 3 is a tick.
constexpr double Tolerance = 1e-9;

} // namespace

TChartScale ChartScaleWithStep(double low, double high, double step)
{
    if (!(high > low)) high = low + 1;
    return {std::floor(low / step + Tolerance) * step, std::ceil(high / step - Tolerance) * step, step};
}

TChartScale NiceChartScale(double low, double high, int maxSteps)
{
    if (!std::isfinite(high - low)) {
        low = 0;
        high = 1;
    }
    if (!(high > low)) high = low + 1;
    maxSteps = std::max(maxSteps, 1);
    double power = std::pow(10.0, std::floor(std::log10((high - low) / maxSteps)));
    for (;; power *= 10) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            const TChartScale scale = ChartScaleWithStep(low, high, mantissa * power);
            if ((scale.Max - scale.Min) / scale.Step <= maxSteps + Tolerance) return scale;
        }
    }
}

std::vector<double> TChartScale::Ticks() const
{
    std::vector<double> ticks;
    const long first = std::lround(std::ceil(Min / Step - Tolerance));
    const long last = std::lround(std::floor(Max / Step + Tolerance));
    for (long i = first; i <= last; ++i) ticks.push_back(static_cast<double>(i) * Step);
    return ticks;
}

std::string TChartScale::Label(double value) const
{
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(Step) + Tolerance)));
    if (std::abs(value) < Step * Tolerance) value = 0; // no "-0"
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}
