// The commands that read a whole measurement file, check and report --summary, on untidy files of
// 1, 10 and 20 MB, each against one plain read of the same file (open, read to the end, close):
// the ratio should stay the same from the smallest file to the largest, as the work grows with
// the bytes alone. Each iteration runs the command's own entry point with its output discarded.
// Then the peak resident memory of the built vastrel-tool running each command on each file,
// above its peak on the sample, against the file's size.
#include "ExecutableFolder.h"
#include "FileRead.h"
#include "RatioReport.h"
#include "UntidyMeasurementFile.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/check/CheckCommand.h"
#include "tools/vastrel-tool/report/ReportCommand.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr std::int64_t Megabyte = 1024 * 1024;
constexpr std::array<std::int64_t, 3> SizesInMegabytes{1, 10, 20};
constexpr double TimeTarget = 10;  // times one plain read of the file
constexpr double MemoryTarget = 3; // times the file's size, above the peak on the sample

std::map<std::int64_t, std::string> files; // by size in MB

// A stream buffer that takes every byte and keeps none.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Standard output and standard error go nowhere while it lives.
class DiscardedOutput {
public:
    DiscardedOutput() : out_(std::cout.rdbuf(&discard_)), err_(std::cerr.rdbuf(&discard_)) {}
    ~DiscardedOutput()
    {
        std::cout.rdbuf(out_);
        std::cerr.rdbuf(err_);
    }

private:
    DiscardingBuffer discard_;
    std::streambuf* out_;
    std::streambuf* err_;
};

const std::string& FileOf(const benchmark::State& state) { return files.at(state.range(0)); }

void Measured(benchmark::State& state)
{
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(FileOf(state)));
    state.SetComplexityN(bytes);
    state.SetBytesProcessed(state.iterations() * bytes);
}

void PlainRead(benchmark::State& state)
{
    for (auto _ : state) ReadFileOnce(FileOf(state));
    Measured(state);
}

void Check(benchmark::State& state)
{
    const DiscardedOutput discarded;
    for (auto _ : state) benchmark::DoNotOptimize(RunCheck({FileOf(state)}));
    Measured(state);
}

void ReportSummary(benchmark::State& state)
{
    const DiscardedOutput discarded;
    for (auto _ : state) benchmark::DoNotOptimize(RunReport({"--summary", FileOf(state)}));
    Measured(state);
}

// The peak resident memory of one run of the built tool, its output discarded; none if it could
// not run or failed (exit status 2).
std::optional<double> PeakResidentBytes(std::vector<std::string> arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    arguments.insert(arguments.begin(), ExecutableFolder() + "vastrel-tool");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return std::nullopt;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) > 1) return std::nullopt;
    return static_cast<double>(usage.ru_maxrss) * 1024;
}

// One line per command and file in the shape of the time comparisons: the peak above the peak on
// the sample, against the file's size.
std::vector<std::string> PeakMemoryLines(const std::string& sample)
{
    std::vector<std::string> lines;
    char line[512];
    const std::map<std::string, std::vector<std::string>> commands{{"check", {"check"}}, {"report_summary", {"report", "--summary"}}};
    for (const auto& [name, words] : commands) {
        std::vector<std::string> onSample = words;
        onSample.push_back(sample);
        const auto base = PeakResidentBytes(onSample);
        for (const auto& [megabytes, path] : files) {
            std::vector<std::string> onFile = words;
            onFile.push_back(path);
            const auto peak = PeakResidentBytes(onFile);
            if (!base || !peak) {
                std::snprintf(line, sizeof line, "%s/%lld: vastrel-tool did not run", name.c_str(), static_cast<long long>(megabytes));
                lines.push_back(line);
                continue;
            }
            const double size = static_cast<double>(std::filesystem::file_size(path));
            const double ratio = (*peak - *base) / size;
            std::snprintf(line, sizeof line, "%s/%lld peak memory above the sample's %.1f MB (%.1f MB in all) | file size %.1f MB | ratio %.2f (target <= %.2f) %s",
                        name.c_str(), static_cast<long long>(megabytes), (*peak - *base) / Megabyte, *peak / Megabyte, size / Megabyte,
                        ratio, MemoryTarget, ratio <= MemoryTarget ? "ok" : "MISSED");
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("vastrel-command-scale-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const std::int64_t megabytes : SizesInMegabytes) {
        const std::filesystem::path path = folder / ("untidy-" + std::to_string(megabytes) + "MB.ini");
        WriteUntidyMeasurementFile(path.string(), static_cast<std::size_t>(megabytes * Megabyte));
        files[megabytes] = path.string();
    }

    std::vector<TComparison> comparisons;
    for (const auto& [name, function] : std::map<std::string, void (*)(benchmark::State&)>{
             {"PlainRead", PlainRead}, {"Check", Check}, {"ReportSummary", ReportSummary}}) {
        auto* family = benchmark::RegisterBenchmark(name.c_str(), function)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
        for (const std::int64_t megabytes : SizesInMegabytes) family->Arg(megabytes);
    }
    for (const std::string figure : {"Check", "ReportSummary"})
        for (const std::int64_t megabytes : SizesInMegabytes) {
            const std::string size = "/" + std::to_string(megabytes);
            comparisons.push_back({figure + size, "PlainRead" + size, "", TLimitKind::Ratio, TimeTarget});
        }

    // A spawned program's peak counts its parent's memory at the spawn, so the tool runs while
    // this program is still small; its lines are printed after the benchmarks' table.
    const std::vector<std::string> memoryLines = PeakMemoryLines(MeasurementFilePath());
    const int result = RunBenchmarksWithComparisons(argc, argv, comparisons);
    for (const std::string& line : memoryLines) std::printf("%s\n", line.c_str());
    std::filesystem::remove_all(folder);
    return result;
}
