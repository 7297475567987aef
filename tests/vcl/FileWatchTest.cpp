// The file watch on a real folder: every way a file changes is one notice, changes to the other files
// in its folder are none, and a file that cannot be watched gives none and no error.
#include "tests/driver/TestDriver.h"
#include "tests/support/TempDir.h"
#include "vcl/FileWatch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Longer than any burst takes to be told, so a second notice would have come.
constexpr int SettleMs = (TChangeBurst::LongestWait + 2 * TChangeBurst::QuietTime).count();

// One watch follows the file through saves of every kind, one after another: after a rename over
// it, a removal or a creation, the watch is on whatever file bears the name.
struct Step {
    const char* name;
    void (*change)(const TempDir& folder);
};

void WriteInPlace(const TempDir& d) { d.Write("watched.ini", "[R]\nin_place=1\n"); }

void RenameOver(const TempDir& d) { fs::rename(d.Write("watched.ini.new", "[R]\nrenamed=1\n"), d.Path("watched.ini")); }

// Another program holding the replaced file open keeps it alive under no name.
std::ifstream heldOpen;

const Step Steps[] = {
    {"written in place", WriteInPlace},
    {"replaced by a new file renamed over it", RenameOver},
    {"written in place after the rename", WriteInPlace},
#ifndef _WIN32
    // On Windows a file another program holds open cannot be replaced.
    {"replaced while another program holds the old file open",
     [](const TempDir& d) {
         heldOpen.open(d.Path("watched.ini"));
         RenameOver(d);
     }},
    {"written in place after that", WriteInPlace},
#endif
    {"removed",
     [](const TempDir& d) {
         heldOpen.close();
         fs::remove(d.Path("watched.ini"));
     }},
    {"created where there was none", [](const TempDir& d) { d.Write("watched.ini", "[R]\n"); }},
    {"written in place after its creation", WriteInPlace},
    {"moved away", [](const TempDir& d) { fs::rename(d.Path("watched.ini"), d.Path("moved.ini")); }},
    {"moved back", [](const TempDir& d) { fs::rename(d.Path("moved.ini"), d.Path("watched.ini")); }},
    {"attributes changed", [](const TempDir& d) { fs::permissions(d.Path("watched.ini"), fs::perms::owner_read); }},
};

class FileWatchTest : public testing::Test {
protected:
    void StartWatching(const std::string& path)
    {
        watch_.OnChange.AddListener([this](TObject*) { ++notices_; });
        watch_.Watch(path);
    }

    TempDir folder_;
    TFileWatch watch_;
    int notices_ = 0;
};

} // namespace

TEST_F(FileWatchTest, EachChangeOfTheFileIsOneNotice)
{
    folder_.Write("watched.ini", "[R]\nfirst=1\n");
    StartWatching(folder_.Path("watched.ini"));
    for (const Step& step : Steps) {
        SCOPED_TRACE(step.name);
        notices_ = 0;

        step.change(folder_);

        EXPECT_TRUE(ProcessEventsUntil([this] { return notices_ > 0; }, 5000));
        ProcessEvents(SettleMs);
        EXPECT_EQ(notices_, 1);
    }
}

TEST_F(FileWatchTest, OtherFilesInTheFolderGiveNoNotice)
{
    folder_.Write("watched.ini", "[R]\n");
    folder_.Write("other.ini", "[R]\n");
    StartWatching(folder_.Path("watched.ini"));

    folder_.Write("other.ini", "[G]\n");
    fs::rename(folder_.Write("other.ini.new", "[B]\n"), folder_.Path("other.ini"));
    folder_.Write("new.ini", "");
    fs::remove(folder_.Path("new.ini"));
    fs::create_directory(folder_.Path("sub"));
    folder_.Write("sub/watched.ini", "[R]\n");
    ProcessEvents(SettleMs);

    EXPECT_EQ(notices_, 0);
}

TEST_F(FileWatchTest, AFileThatCannotBeWatchedGivesNoNotice)
{
    StartWatching(folder_.Path("no-such-folder/watched.ini"));
    fs::create_directory(folder_.Path("no-such-folder"));
    folder_.Write("no-such-folder/watched.ini", "[R]\n");
    ProcessEvents(SettleMs);

    EXPECT_EQ(notices_, 0);
}
