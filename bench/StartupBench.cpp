// Start-up of the program against the bare window program beside it: each is started in turn with
// VASTREL_QUIT_AFTER_FIRST_PAINT=1, so it ends right after its first paint, and the time from
// starting the process to its end and its peak resident memory are taken. The time is compared with
// the bare window's; the memory with the bare window's that also shows a menu and a label
// (bare_window --text), which loads the toolkit's text stack as every window with words does.
// Prints the medians and their ratios.
//
// Usage: startup_bench [runs]   (default 21 runs of each, after one unmeasured run of each)
#include "ExecutableFolder.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TStart {
    double Milliseconds;
    double CpuMilliseconds;
    long PeakKilobytes;
};

double Milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

// Runs the program once with its output discarded; false if it could not start or did not end well.
struct TProgram {
    std::string Path;
    std::string Argument; // none when empty
};

bool StartOnce(const TProgram& program, TStart& start)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program.Path.c_str()), program.Argument.empty() ? nullptr : const_cast<char*>(program.Argument.c_str()),
                    nullptr};

    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.Path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return false;
    const auto end = std::chrono::steady_clock::now();

    start.Milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
    start.CpuMilliseconds = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    start.PeakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
double Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? static_cast<double>(values[n / 2]) : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2;
}

struct TMedians {
    double Milliseconds;
    double CpuMilliseconds;
    double PeakKilobytes;
};

TMedians MediansOf(const std::vector<TStart>& starts)
{
    std::vector<double> ms, cpu;
    std::vector<long> kb;
    for (const TStart& s : starts) {
        ms.push_back(s.Milliseconds);
        cpu.push_back(s.CpuMilliseconds);
        kb.push_back(s.PeakKilobytes);
    }
    return {Median(ms), Median(cpu), Median(kb)};
}

void PrintComparison(const char* what, const char* unit, double program, const char* baseline, double bare, const double* target)
{
    const double ratio = program / bare;
    std::printf("Startup/vastrel %s %.1f %s | Startup/%s %s %.1f %s | ratio %.2f", what, program, unit, baseline, what,
                bare, unit, ratio);
    if (target) std::printf(" (target <= %.2f) %s\n", *target, ratio <= *target ? "ok" : "MISSED");
    else std::printf(" (no target)\n");
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::string folder = ExecutableFolder();
    const TProgram programs[] = {{folder + "vastrel", ""}, {folder + "bare_window", ""}, {folder + "bare_window", "--text"}};
    constexpr int ProgramCount = 3;

    ::setenv("VASTREL_QUIT_AFTER_FIRST_PAINT", "1", 1);
    // All on the same platform plugin: the one asked for, or the headless one.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::printf("platform plugin: %s, %d runs of each\n", std::getenv("QT_QPA_PLATFORM"), runs);

    std::vector<TStart> starts[ProgramCount];
    TStart start{};
    for (int run = -1; run < runs; ++run) {
        // Turning which goes first spreads any drift in the machine's load over all.
        for (int turn = 0; turn < ProgramCount; ++turn) {
            const int which = (run + 1 + turn) % ProgramCount;
            if (!StartOnce(programs[which], start)) {
                std::fprintf(stderr, "%s %s did not start and end cleanly\n", programs[which].Path.c_str(), programs[which].Argument.c_str());
                return 1;
            }
            if (run >= 0) starts[which].push_back(start); // the first run of each only warms the caches
        }
    }

    const TMedians program = MediansOf(starts[0]);
    const TMedians bare = MediansOf(starts[1]);
    const TMedians bareWithText = MediansOf(starts[2]);
    const double timeTarget = 1.2;
    const double memoryTarget = 1.15;
    PrintComparison("time to first paint", "ms", program.Milliseconds, "bare_window", bare.Milliseconds, &timeTarget);
    PrintComparison("peak memory", "KB", program.PeakKilobytes, "bare_window_with_text", bareWithText.PeakKilobytes, &memoryTarget);
    PrintComparison("peak memory", "KB", program.PeakKilobytes, "bare_window", bare.PeakKilobytes, nullptr);
    PrintComparison("CPU time", "ms", program.CpuMilliseconds, "bare_window", bare.CpuMilliseconds, nullptr);
    return 0;
}
