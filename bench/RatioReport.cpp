#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

double NanosecondsPer(benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return 1;
    case benchmark::kMicrosecond: return 1e3;
    case benchmark::kMillisecond: return 1e6;
    case benchmark::kSecond: return 1e9;
    }
    return 1;
}

// Shows every run through the usual reporter and keeps, per benchmark name, the CPU time and the
// counters of its single run or of its median.
class CollectingReporter : public benchmark::BenchmarkReporter {
public:
    explicit CollectingReporter(benchmark::BenchmarkReporter* display) : display_(display) {}

    struct Figures {
        double CpuNanoseconds = 0;
        std::map<std::string, double> Counters;
    };
    const std::map<std::string, Figures>& Collected() const { return collected_; }

    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        display_->ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.report_big_o || run.report_rms) continue;
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!single && !median) continue;
            Figures& figures = collected_[run.run_name.str()];
            figures.CpuNanoseconds = run.GetAdjustedCPUTime() * NanosecondsPer(run.time_unit);
            for (const auto& [name, counter] : run.counters) figures.Counters[name] = counter.value;
        }
    }

    void Finalize() override { display_->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> display_;
    std::map<std::string, Figures> collected_;
};

std::string Shown(double value, bool isTime)
{
    char text[64];
    // Counts and bytes whole; a small quantity such as seconds of wall-clock time to three figures.
    if (!isTime) std::snprintf(text, sizeof text, value >= 100 ? "%.0f" : "%.3g", value);
    else if (value >= 1e6) std::snprintf(text, sizeof text, "%.3f ms", value / 1e6);
    else if (value >= 1e3) std::snprintf(text, sizeof text, "%.2f us", value / 1e3);
    else std::snprintf(text, sizeof text, "%.0f ns", value);
    return text;
}

} // namespace

int RunBenchmarksWithComparisons(int argc, char** argv, const std::vector<TComparison>& comparisons)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CollectingReporter reporter(benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& collected = reporter.Collected();
    std::printf("\n");
    for (const TComparison& c : comparisons) {
        const auto figure = collected.find(c.Figure);
        const auto baseline = collected.find(c.Baseline);
        if (figure == collected.end() || baseline == collected.end()) continue;
        const auto value = [&](const CollectingReporter::Figures& f) {
            if (c.Counter.empty()) return f.CpuNanoseconds;
            const auto counter = f.Counters.find(c.Counter);
            return counter == f.Counters.end() ? 0.0 : counter->second;
        };
        const double a = value(figure->second);
        const double b = value(baseline->second);
        const bool isTime = c.Counter.empty();
        const std::string what = isTime ? "" : " " + c.Counter;
        std::printf("%s%s %s | %s%s %s | ", c.Figure.c_str(), what.c_str(), Shown(a, isTime).c_str(),
                    c.Baseline.c_str(), what.c_str(), Shown(b, isTime).c_str());
        const double ratio = b > 0 ? a / b : 0;
        const double excess = a - b;
        if (c.Kind == TLimitKind::Ratio) std::printf("ratio %.2f", ratio);
        else std::printf("excess %s", Shown(excess, isTime).c_str());
        if (!c.Target) {
            std::printf(" (no target)\n");
            continue;
        }
        const bool met = c.Kind == TLimitKind::Ratio ? b > 0 && ratio <= *c.Target : excess <= *c.Target;
        if (c.Kind == TLimitKind::Ratio) std::printf(" (target <= %.2f)", *c.Target);
        else std::printf(" (target <= %s)", Shown(*c.Target, isTime).c_str());
        std::printf(" %s\n", met ? "ok" : "MISSED");
    }
    std::fflush(stdout);
    return 0;
}
