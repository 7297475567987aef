#include "vcl/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct FolderRow {
    std::string path;
    std::string folder;
};

TEST(ExtractFilePath, KeepsEverythingUpToTheLastDelimiter)
{
    std::vector<FolderRow> rows = {
        {"/opt/vastrel/bin/vastrel", "/opt/vastrel/bin/"},
        {"/opt/vastrel/bin/", "/opt/vastrel/bin/"},
        {"/vastrel", "/"},
        {"/", "/"},
        {"bin/vastrel", "bin/"},
        {"vastrel", ""},
        {"", ""},
    };
#ifdef _WIN32
    // Windows takes either slash, in any mixture; a drive's colon ends no folder name.
    rows.insert(rows.end(), {
        {"C:\\Program Files\\Vastrel\\vastrel.exe", "C:\\Program Files\\Vastrel\\"},
        {"C:\\Vastrel/bin\\vastrel.exe", "C:\\Vastrel/bin\\"},
        {"C:\\Vastrel\\bin/vastrel.exe", "C:\\Vastrel\\bin/"},
        {"\\\\server\\share\\vastrel.exe", "\\\\server\\share\\"},
        {"C:vastrel.exe", ""},
    });
#else
    rows.push_back({"C:\\Vastrel\\vastrel.exe", ""}); // a backslash is an ordinary character here
#endif
    for (const FolderRow& row : rows) EXPECT_EQ(ExtractFilePath(row.path), row.folder) << row.path;
}

TEST(ExeFileName, NamesThisTestProgramWhereverThePresentFolderIs)
{
    const std::string name = ExeFileName();
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(std::filesystem::path(name).is_absolute()) << name;
    EXPECT_EQ(std::filesystem::path(name).stem(), "vcl_rtl_tests");
    EXPECT_TRUE(std::filesystem::is_regular_file(name)) << name;

    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    EXPECT_EQ(ExeFileName(), name);
    std::filesystem::current_path(before);
}

} // namespace
