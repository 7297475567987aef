// The program writes nothing. A build of it that plays one session on itself (start, redraws, Help,
// About, Exit; ScriptedSession.cpp) is copied into a program folder of its own, beside a measurement
// file and a help document, and run from a working folder of its own that holds a help document
// too. Afterwards neither folder has changed (names, kinds, sizes, contents, modes, modification and
// change times), and inotify, watching both folders throughout, saw the measurement file opened
// and read but never closed after writing, and nothing else happen in them.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string MeasurementFile =
    "[R]\n150_gradation_30_degree=140\n"
    "[G]\n255_gradation_30_degree=0xF5\n"
    "[B]\n50_gradation_30_degree=$3C\n";

struct EntryState {
    mode_t mode;
    off_t size;
    timespec modified, changed;
    std::string contents;

    friend bool operator==(const EntryState& a, const EntryState& b)
    {
        const auto same = [](timespec x, timespec y) { return x.tv_sec == y.tv_sec && x.tv_nsec == y.tv_nsec; };
        return a.mode == b.mode && a.size == b.size && same(a.modified, b.modified) && same(a.changed, b.changed)
            && a.contents == b.contents;
    }
};

// Every entry under a folder, the folder itself included, by its path relative to the folder.
std::map<std::string, EntryState> Snapshot(const fs::path& folder)
{
    std::map<std::string, EntryState> entries;
    const auto add = [&](const fs::path& path) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) throw std::runtime_error("cannot stat " + path.string());
        EntryState entry{status.st_mode, status.st_size, status.st_mtim, status.st_ctim, {}};
        if (S_ISREG(status.st_mode)) {
            std::ifstream stream(path, std::ios::binary);
            entry.contents.assign(std::istreambuf_iterator<char>(stream), {});
        }
        entries.emplace(fs::relative(path, folder).string(), std::move(entry));
    };
    add(folder);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) add(entry.path());
    return entries;
}

// The paths that are new, gone or in another state.
std::string Differences(const std::map<std::string, EntryState>& before, const std::map<std::string, EntryState>& after)
{
    std::string names;
    for (const auto& [name, state] : before)
        if (!after.count(name) || !(after.at(name) == state)) names += " " + name;
    for (const auto& [name, state] : after)
        if (!before.count(name)) names += " " + name;
    return names;
}

struct Event {
    std::string where;
    std::uint32_t mask;
};

// Watches folders for everything inotify reports; the events are read once the run is over.
class FolderWatch {
public:
    FolderWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~FolderWatch() { ::close(fd_); }

    bool Add(const std::string& label, const fs::path& folder)
    {
        const int watch = ::inotify_add_watch(fd_, folder.c_str(), IN_ALL_EVENTS);
        labels_[watch] = label;
        return watch >= 0;
    }

    std::vector<Event> Events() const
    {
        std::vector<Event> events;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t length; (length = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                const std::string name = event->len ? event->name : "";
                events.push_back({labels_.count(event->wd) ? labels_.at(event->wd) + "/" + name : name, event->mask});
                p += sizeof(inotify_event) + event->len;
            }
        }
        return events;
    }

private:
    int fd_;
    std::map<int, std::string> labels_;
};

std::string Describe(std::uint32_t mask)
{
    static const std::pair<std::uint32_t, const char*> names[] = {
        {IN_ACCESS, "read"}, {IN_MODIFY, "written"}, {IN_ATTRIB, "attributes changed"},
        {IN_CLOSE_WRITE, "closed after opening for writing"}, {IN_CLOSE_NOWRITE, "closed"}, {IN_OPEN, "opened"},
        {IN_MOVED_FROM, "moved away"}, {IN_MOVED_TO, "moved in"}, {IN_CREATE, "created"}, {IN_DELETE, "deleted"},
        {IN_DELETE_SELF, "folder deleted"}, {IN_MOVE_SELF, "folder moved"}, {IN_Q_OVERFLOW, "events lost"},
    };
    std::string text;
    for (const auto& [bit, name] : names)
        if (mask & bit) text += std::string(text.empty() ? "" : ", ") + name;
    return text;
}

struct RunResult {
    int status = -1;
    std::string output;
};

// Runs program with no arguments from the working folder, on the offscreen platform (which opens
// no documents: Help goes the program's whole way to the desktop, which declines), and gives back
// its exit status and standard output.
RunResult RunSession(const fs::path& program, const fs::path& working)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        if (::chdir(working.c_str()) != 0) ::_exit(126);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);

    // A session that hangs is ended rather than left behind; it then fails on its status.
    RunResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    pollfd out{pipeFds[0], POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline && ::poll(&out, 1, 1000) >= 0) {
        if (!(out.revents & (POLLIN | POLLHUP))) continue;
        char buffer[4096];
        const ssize_t count = ::read(pipeFds[0], buffer, sizeof buffer);
        if (count <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(pipeFds[0]);
    if (std::chrono::steady_clock::now() >= deadline) ::kill(child, SIGKILL);
    ::waitpid(child, &result.status, 0);
    return result;
}

} // namespace

TEST(NothingWritten, ASessionLeavesTheProgramAndWorkingFoldersAsTheyWere)
{
    const TempDir root;
    const fs::path program = root.Path("program"), working = root.Path("working");
    for (const fs::path& folder : {program, working}) fs::create_directory(folder);

    fs::copy_file(VASTREL_SCRIPTED_PROGRAM, program / "vastrel");
    root.Write("program/Vastrel.ini", MeasurementFile);
    root.Write("program/Vastrel.chm", "help document beside the program");
    root.Write("working/Vastrel.chm", "help document in the working folder");

    const auto programBefore = Snapshot(program), workingBefore = Snapshot(working);
    FolderWatch watch;
    ASSERT_TRUE(watch.Add("program", program));
    ASSERT_TRUE(watch.Add("working", working));

    const RunResult run = RunSession(program / "vastrel", working);

    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status << "\n" << run.output;
    for (const char* step : {"readouts 140 245 60", "help asked", "about closed", "exit"})
        EXPECT_NE(run.output.find(step), std::string::npos) << "missing \"" << step << "\" in:\n" << run.output;

    int measurementReads = 0;
    for (const Event& event : watch.Events()) {
        const std::uint32_t change = event.mask & ~(IN_OPEN | IN_ACCESS | IN_CLOSE_NOWRITE | IN_ISDIR);
        EXPECT_EQ(change, 0u) << event.where << ": " << Describe(event.mask);
        if (event.where == "program/Vastrel.ini" && (event.mask & IN_OPEN)) ++measurementReads;
    }
    EXPECT_GT(measurementReads, 0) << "the measurement file was never read";

    EXPECT_EQ(Differences(programBefore, Snapshot(program)), "") << "changed in the program folder";
    EXPECT_EQ(Differences(workingBefore, Snapshot(working)), "") << "changed in the working folder";
}
