// The compiled help beside the program: chmcmd compiles the project cleanly, and the document holds
// every page and picture byte for byte, the contents, the index and the start page 1.htm.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// HelpFolder and Document are built from this path. Constants in one file are initialised in order
// of declaration, so it must stay first.
const fs::path ProgramFolder = VASTREL_PROGRAM_DIR;
const fs::path HelpFolder = ProgramFolder / "help";
const fs::path Document = ProgramFolder / "Vastrel.chm";

struct CommandResult {
    // Stays -1 if the command could not be started, and is -1 too if it did not exit normally.
    int status = -1;
    std::string output; // standard output and standard error
};

// The single quotes keep the shell from splitting or expanding the path, which must hold no single
// quote itself.
std::string Quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

CommandResult RunCommand(const std::string& command)
{
    CommandResult result;
    // The redirection binds to the last command only: in "cd folder && chmcmd" it is chmcmd's
    // errors that are captured.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
    // The output is read to its end first, so the command cannot block on a full pipe while this
    // waits for it.
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not the exit code: an exit with 1 usually arrives as 256 and is
    // unpacked to 1 here.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string ReadFile(const fs::path& path)
{
    // Binary mode keeps the bytes unchanged for the comparison. A file that cannot be opened reads
    // as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process id in the name keeps test processes running side by side apart. Two objects in one
// process would share the folder, so only one may live at a time.
class TempFolder {
public:
    TempFolder() : path_(fs::temp_directory_path() / ("vastrel-chm-" + std::to_string(::getpid())))
    {
        // An earlier process with the same id may have left files behind.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The names in the document's directory, as chmls lists them.
std::set<std::string> DocumentEntries()
{
    const CommandResult listing = RunCommand(std::string(VASTREL_CHMLS) + " -n list " + Quoted(Document));
    // EXPECT, because ASSERT can only be used in functions that return void.
    EXPECT_EQ(listing.status, 0) << listing.output;
    std::set<std::string> entries;
    std::istringstream lines(listing.output);
    for (std::string line; std::getline(lines, line);) {
        // Entries start with a slash; other lines, error output included, are passed over.
        if (line.starts_with("/")) entries.insert(line);
    }
    return entries;
}

TEST(CompiledHelp, ChmcmdCompilesTheProjectWithoutWarnings)
{
    TempFolder folder;
    // Works on a copy, so that compiling writes nothing into the staged folder.
    fs::copy(VASTREL_HELP_STAGE, folder.path(), fs::copy_options::recursive);
    // With an old document gone, the last check shows that this run made one.
    fs::remove(folder.path() / "Vastrel.chm");

    const CommandResult compile = RunCommand("cd " + Quoted(folder.path()) + " && " + VASTREL_CHMCMD + " Vastrel.hhp");
    EXPECT_EQ(compile.status, 0) << compile.output;
    // The search is case-sensitive and covers both output streams, so a warning fails the test
    // even when the exit status is 0.
    EXPECT_EQ(compile.output.find("Warning"), std::string::npos) << compile.output;
    EXPECT_EQ(compile.output.find("Error"), std::string::npos) << compile.output;
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "Vastrel.chm"));
}

TEST(CompiledHelp, HoldsEveryPageAndPictureOfTheHelpFolder)
{
    const auto entries = DocumentEntries();
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(HelpFolder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        // Entry names are absolute with forward slashes: images/a.png below the help folder is
        // looked up as /images/a.png.
        EXPECT_TRUE(entries.contains("/" + fs::relative(entry.path(), HelpFolder).generic_string())) << entry.path();
    }
    // Without a minimum, an empty help folder would pass with nothing checked.
    EXPECT_GE(files, 6);
}

TEST(CompiledHelp, HoldsContentsIndexAndTheFilesViewersNeed)
{
    const auto entries = DocumentEntries();
    const char* const expected[] = {
        "/Vastrel.hhc",          // contents
        "/Vastrel.hhk",          // index
        "/#SYSTEM",              // title, default topic, contents and index names
        "/#TOPICS",              // topic table
        "/#URLSTR",              // topic addresses
        "/#WINDOWS",             // the viewer's window
        "/$WWKeywordLinks/BTree", // the index in binary form
        "/$FIftiMain",           // full-text search
    };
    // EXPECT goes on after a failure, so one run reports every missing name.
    for (const char* name : expected) EXPECT_TRUE(entries.contains(name)) << name;
}

TEST(CompiledHelp, PagesComeOutAsTheyWentIn)
{
    TempFolder folder;
    for (const auto& entry : fs::recursive_directory_iterator(HelpFolder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), HelpFolder).generic_string();
        const fs::path extracted = folder.path() / "extracted";
        const CommandResult extract = RunCommand(std::string(VASTREL_CHMLS) + " extract " + Quoted(Document) + " " + Quoted("/" + name) + " " + Quoted(extracted));
        // Stops at the first file that fails to extract, as there would be nothing to compare.
        ASSERT_EQ(extract.status, 0) << name << ": " << extract.output;
        EXPECT_EQ(ReadFile(extracted), ReadFile(entry.path())) << name;
        // Every file is extracted to the same path, so leftover content must not stand in for the
        // next one.
        fs::remove(extracted);
    }
}

TEST(CompiledHelp, StartsAtPageOneWithItsTitle)
{
    TempFolder folder;
    const fs::path system = folder.path() / "system";
    // The # stands inside a word, so the shell does not take it as the start of a comment.
    const CommandResult extract = RunCommand(std::string(VASTREL_CHMLS) + " extract " + Quoted(Document) + " /#SYSTEM " + Quoted(system));
    ASSERT_EQ(extract.status, 0) << extract.output;
    // The string keeps the zero bytes of this binary file, and find searches past them.
    const std::string header = ReadFile(system);
    EXPECT_NE(header.find("1.htm"), std::string::npos);
    EXPECT_NE(header.find("LCD Vastrel Help"), std::string::npos);
}

} // namespace
