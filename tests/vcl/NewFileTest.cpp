#include "vcl/NewFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class NewFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path()
            / ("vastrel-new-file-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static std::string Contents(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
};

TEST_F(NewFileTest, MakesAFileWhereNothingIs)
{
    const std::filesystem::path path = folder_ / u8"Ωmega.ini";
    std::FILE* file = CreateNewFile(path);
    ASSERT_NE(file, nullptr);
    std::fputs("[R]\r\n", file);
    ASSERT_EQ(std::fclose(file), 0);
    EXPECT_EQ(Contents(path), "[R]\r\n");
}

TEST_F(NewFileTest, LeavesAnExistingFileAsItIs)
{
    const std::filesystem::path path = folder_ / "Vastrel.ini";
    std::ofstream(path, std::ios::binary) << "kept";
    errno = 0;
    EXPECT_EQ(CreateNewFile(path), nullptr);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Contents(path), "kept");
}

#ifndef _WIN32
TEST_F(NewFileTest, ALinkLeadingNowhereCountsAsSomethingThere)
{
    const std::filesystem::path link = folder_ / "link.ini";
    std::filesystem::create_symlink(folder_ / "nowhere.ini", link);
    errno = 0;
    EXPECT_EQ(CreateNewFile(link), nullptr);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "nowhere.ini"));
}
#endif

} // namespace
