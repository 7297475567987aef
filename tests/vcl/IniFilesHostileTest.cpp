// Files a redraw may meet in place of a measurement file: each gives the default or what it really
// holds, and none blocks, crashes or is changed.
#include "vcl/IniFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string ValidTail = "\n[R]\nkey=5\n";

int ReadKey(const std::string& path) { return TIniFile(path).ReadInteger("R", "key", 200); }

std::string Garbage(std::size_t size)
{
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

TEST(IniFileHostile, ADirectoryGivesTheDefault)
{
    const TempDir dir;
    std::filesystem::create_directory(dir.Path("Vastrel.ini"));
    EXPECT_EQ(ReadKey(dir.Path("Vastrel.ini")), 200);
    EXPECT_EQ(TIniFile(dir.Path("Vastrel.ini")).ReadString("R", "key", "none"), "none");
}

TEST(IniFileHostile, GarbageAndNulBytesBeforeASectionAreSkipped)
{
    const TempDir dir;
    EXPECT_EQ(ReadKey(dir.Write("garbage.ini", Garbage(1 << 20))), 200);
    EXPECT_EQ(ReadKey(dir.Write("garbage_then_section.ini", Garbage(1 << 20) + ValidTail)), 5);
    EXPECT_EQ(ReadKey(dir.Write("nul_bytes.ini", std::string(1 << 20, '\0'))), 200);
    EXPECT_EQ(ReadKey(dir.Write("nul_bytes_then_section.ini", std::string(1 << 20, '\0') + ValidTail)), 5);
}

TEST(IniFileHostile, AMegabyteLineIsPassedOver)
{
    const TempDir dir;
    const std::string line(1 << 20, 'x');
    EXPECT_EQ(ReadKey(dir.Write("long_line_before.ini", line + ValidTail)), 5);
    EXPECT_EQ(ReadKey(dir.Write("long_line_inside.ini", "[R]\n" + line + "\nkey=5\n")), 5);
    EXPECT_EQ(ReadKey(dir.Write("long_line_only.ini", line)), 200);
}

TEST(IniFileHostile, AKeyAtTheEndOfATenMegabyteFileIsFound)
{
    std::string contents;
    for (int line = 0; contents.size() < 10u << 20; ++line) contents += "[S" + std::to_string(line) + "]\nkey=1\n";
    const TempDir dir;
    EXPECT_EQ(ReadKey(dir.Write("large.ini", contents + "[R]\nkey=5")), 5);
}

TEST(IniFileHostile, EveryReadSeesTheFileAsItIsNow)
{
    const TempDir dir;
    const std::string path = dir.Write("Vastrel.ini", "[R]\nkey=1\n");
    const TIniFile file(path);
    EXPECT_EQ(file.ReadInteger("R", "key", 200), 1);

    std::filesystem::resize_file(path, 0);
    EXPECT_EQ(file.ReadInteger("R", "key", 200), 200) << "truncated";

    dir.Write("Vastrel.ini", "[R]\nkey=2\n");
    EXPECT_EQ(file.ReadInteger("R", "key", 200), 2) << "rewritten in place";

    std::filesystem::rename(dir.Write("replacement.ini", "[R]\nkey=3\n"), path);
    EXPECT_EQ(file.ReadInteger("R", "key", 200), 3) << "replaced";

    std::filesystem::remove(path);
    EXPECT_EQ(file.ReadInteger("R", "key", 200), 200) << "removed";
}

// Special files (FIFOs, devices, links) reach the one pass through the same opening as single reads.
TEST(IniFileHostile, OnePassOverSeveralKeysAgreesWithSingleReads)
{
    const TempDir dir;
    std::filesystem::create_directory(dir.Path("directory.ini"));
    std::string large;
    for (int line = 0; large.size() < 10u << 20; ++line) large += "[S" + std::to_string(line) + "]\nkey=" + std::to_string(line) + "\n";
    const std::string line(1 << 20, 'x');
    const std::vector<std::string> paths = {
        dir.Path("directory.ini"),
        dir.Path("missing.ini"),
        dir.Write("empty.ini", ""),
        dir.Write("garbage.ini", Garbage(1 << 20)),
        dir.Write("garbage_then_section.ini", Garbage(1 << 20) + ValidTail),
        dir.Write("nul_bytes_then_section.ini", std::string(1 << 20, '\0') + ValidTail),
        dir.Write("long_line_before.ini", line + ValidTail),
        dir.Write("long_line_inside.ini", "[R]\n" + line + "\nkey=5\n"),
        dir.Write("large.ini", large + "[R]\nkey=5"),
        dir.Write("section_twice.ini", "[R]\nother=1\n[S1]\nkey=7\n[r]\nkey=6\n"),
    };
    const std::vector<TIniKey> keys = {{"R", "key"}, {"r", "KEY"}, {"S1", "key"}, {"S1000", "key"}, {"R", "absent"}, {"absent", "key"}};
    for (const std::string& path : paths) {
        const std::vector<std::optional<std::string>> values = TIniFile(path).ReadValues(keys);
        ASSERT_EQ(values.size(), keys.size()) << path;
        for (std::size_t index = 0; index < keys.size(); ++index)
            EXPECT_EQ(values[index].value_or("<default>"), TIniFile(path).ReadString(keys[index].Section, keys[index].Key, "<default>"))
                << path << " [" << keys[index].Section << "] " << keys[index].Key;
    }
}

} // namespace
