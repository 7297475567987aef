#include "vcl/Paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(ExtractFilePath, KeepsEverythingUpToTheLastSlash)
{
    struct Row {
        std::string path;
        std::string folder;
    };
    const std::vector<Row> rows = {
        {"/opt/vastrel/bin/vastrel", "/opt/vastrel/bin/"},
        {"/opt/vastrel/bin/", "/opt/vastrel/bin/"},
        {"/vastrel", "/"},
        {"/", "/"},
        {"bin/vastrel", "bin/"},
        {"vastrel", ""},
        {"", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(ExtractFilePath(row.path), row.folder) << row.path;
}

TEST(ExeFileName, NamesThisTestProgramWhereverThePresentFolderIs)
{
    const std::string name = ExeFileName();
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(std::filesystem::path(name).is_absolute()) << name;
    EXPECT_EQ(std::filesystem::path(name).filename(), "vcl_rtl_tests");
    EXPECT_TRUE(std::filesystem::is_regular_file(name)) << name;

    const auto before = std::filesystem::current_path();
    std::filesystem::current_path("/");
    EXPECT_EQ(ExeFileName(), name);
    std::filesystem::current_path(before);
}

} // namespace
