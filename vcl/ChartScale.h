// An axis's range and ticks: steps of 1, 2 or 5 times a power of ten, as a reader counts them, and
// the ends on whole steps.
#pragma once

#include <string>
#include <vector>

struct TChartScale {
    double Min = 0;
    double Max = 1;
    double Step = 1;

    // The ticks from Min to Max, one Step apart.
    std::vector<double> Ticks() const;
    // The value written with as many decimals as the step needs: "0.5", "10", "-2".
    std::string Label(double value) const;
};

// The smallest such step that covers low..high in at most maxSteps steps, with the ends moved out to
// whole steps. An empty range (high <= low) becomes one unit above low, one that is not finite 0..1.
TChartScale NiceChartScale(double low, double high, int maxSteps);

// The given step (above 0), with the ends moved out to whole steps.
TChartScale ChartScaleWithStep(double low, double high, double step);
