// Each figure is judged against a baseline measured in the same run, never against a clock: the
// benchmarks print, after their usual table, one line per figure with its baseline and their ratio.
#pragma once

#include <optional>
#include <string>
#include <vector>

// What the target bounds: the figure divided by the baseline, or the figure less the baseline.
enum class TLimitKind { Ratio, Excess };

struct TComparison {
    std::string Figure;   // benchmark name, as printed in the table
    std::string Baseline; // benchmark name of the baseline
    std::string Counter;  // a user counter to compare; empty: CPU time per iteration
    TLimitKind Kind;
    std::optional<double> Target; // the largest ratio or excess aimed at, if any
};

// Runs the benchmarks selected by the command line (Google Benchmark flags), reports them as usual,
// then prints "<figure> <value> | <baseline> <value> | ratio <r> (target <= <t>) ok|MISSED" (or
// "excess <e>") for each comparison whose two sides ran. A benchmark run with repetitions is taken
// at its median.
// Returns 0 whatever the ratios: the targets are read, not enforced.
int RunBenchmarksWithComparisons(int argc, char** argv, const std::vector<TComparison>& comparisons);
