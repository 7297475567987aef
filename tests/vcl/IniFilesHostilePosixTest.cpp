// Files of POSIX systems a redraw may meet in place of a measurement file: devices, FIFOs, links
// and files it may not read. Each gives the default or what it really holds, and none blocks or is
// changed or left open.
#include "vcl/IniFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

const std::string ValidTail = "\n[R]\nkey=5\n";

int ReadKey(const std::string& path) { return TIniFile(path).ReadInteger("R", "key", 200); }

std::size_t OpenDescriptorCount()
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST(IniFileHostile, AnUnreadableFileGivesTheDefault)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    const TempDir dir;
    const std::string path = dir.Write("Vastrel.ini", ValidTail);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_EQ(ReadKey(path), 200);
}

TEST(IniFileHostile, AFifoGivesTheDefaultWithoutWaiting)
{
    const TempDir dir;
    const std::string path = dir.Path("Vastrel.ini");
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(ReadKey(path), 200);
}

TEST(IniFileHostile, SymlinksToEndlessDevicesGiveTheDefault)
{
    for (const char* device : {"/dev/zero", "/dev/random", "/dev/urandom", "/dev/null"}) {
        const TempDir dir;
        const std::string path = dir.Path("Vastrel.ini");
        std::filesystem::create_symlink(device, path);
        EXPECT_EQ(ReadKey(path), 200) << device;
    }
}

TEST(IniFileHostile, SymlinksAreFollowedToRegularFiles)
{
    const TempDir dir;
    std::filesystem::create_symlink(dir.Write("real.ini", ValidTail), dir.Path("Vastrel.ini"));
    std::filesystem::create_symlink(dir.Path("missing.ini"), dir.Path("dangling.ini"));
    EXPECT_EQ(ReadKey(dir.Path("Vastrel.ini")), 5);
    EXPECT_EQ(ReadKey(dir.Path("dangling.ini")), 200);
}

TEST(IniFileHostile, ReadsLeaveNoFileOpenAndTheFileUnchanged)
{
    const TempDir dir;
    const std::string path = dir.Write("Vastrel.ini", "[R]\nkey=1\n");
    const auto modified = std::filesystem::last_write_time(path);
    const std::size_t descriptors = OpenDescriptorCount();

    const TIniFile file(path);
    for (int read = 0; read < 100; ++read) {
        file.ReadInteger("R", "key", 200);
        file.ReadInteger("R", "absent", 200);
        file.ReadInteger("absent", "key", 200);
    }

    EXPECT_EQ(OpenDescriptorCount(), descriptors);
    EXPECT_EQ(std::filesystem::last_write_time(path), modified);
    EXPECT_EQ(std::filesystem::file_size(path), 10u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path("")), {}), 1);
}

} // namespace
