// An axis's ticks: whole steps of 1, 2 or 5 times a power of ten, and labels with the decimals the
// step needs.
#include "vcl/ChartScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(NiceChartScale, TakesTheSmallestStepThatCoversTheRangeInFewEnoughSteps)
{
    const struct {
        const char* name;
        double low, high;
        int maxSteps;
        double min, max, step;
    } rows[] = {
        {"halves would take nine steps", 0, 4.3, 8, 0, 5, 1},
        {"tenths", 0, 0.73, 8, 0, 0.8, 0.1},
        {"fives", 0, 37, 8, 0, 40, 5},
        {"negative low end moved out", -3, 12, 5, -5, 15, 5},
        {"ends already on steps", 0, 70, 7, 0, 70, 10},
        {"an empty range becomes one unit", 2, 2, 8, 2, 3, 0.2},
        {"a range turned round becomes one unit", 2, 1, 8, 2, 3, 0.2},
        {"thousandths", 0, 0.0042, 5, 0, 0.005, 0.001},
        {"an undefined end", 0, std::nan(""), 5, 0, 1, 0.2},
        {"an infinite end", -std::numeric_limits<double>::infinity(), 3, 5, 0, 1, 0.2},
        {"a range wider than the largest number", -1e308, 1e308, 5, 0, 1, 0.2},
    };
    for (const auto& row : rows) {
        const TChartScale scale = NiceChartScale(row.low, row.high, row.maxSteps);
        EXPECT_DOUBLE_EQ(scale.Min, row.min) << row.name;
        EXPECT_DOUBLE_EQ(scale.Max, row.max) << row.name;
        EXPECT_DOUBLE_EQ(scale.Step, row.step) << row.name;
    }
}

TEST(ChartScaleWithStep, MovesTheEndsOutToWholeSteps)
{
    const TChartScale scale = ChartScaleWithStep(3, 68, 10);
    EXPECT_DOUBLE_EQ(scale.Min, 0);
    EXPECT_DOUBLE_EQ(scale.Max, 70);
    EXPECT_EQ(scale.Ticks().size(), 8u);
}

TEST(ChartScale, TicksReachBothEndsDespiteRounding)
{
    const std::vector<double> ticks = TChartScale{0, 0.3, 0.1}.Ticks();
    ASSERT_EQ(ticks.size(), 4u) << "0.3 / 0.1 is a little under 3";
    EXPECT_DOUBLE_EQ(ticks.back(), 0.3);
}

TEST(ChartScale, LabelsHaveTheDecimalsOfTheStep)
{
    const struct {
        double step, value;
        const char* label;
    } rows[] = {
        {10, 70, "70"}, {1, 3, "3"}, {0.5, 2.5, "2.5"}, {0.2, 0.4, "0.4"}, {0.05, 0.1, "0.10"},
        {5, -5, "-5"}, {0.1, -1e-17, "0.0"}, // no "-0.0" for a zero reached by rounding
    };
    for (const auto& row : rows) EXPECT_EQ((TChartScale{0, 1, row.step}.Label(row.value)), row.label) << row.step << " " << row.value;
}

} // namespace
