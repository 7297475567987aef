// The photo target's frames as files: their names, how many, what one holds read back, and that
// frame files already there are replaced all together with force or not at all.
#include "tools/vastrel-tool/imagefile/PhotoFile.h"
#include "tools/vastrel-tool/target/PhotoFrameFiles.h"
#include "tools/vastrel-tool/target/PhotoFrames.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace photo_frame;

namespace {

std::vector<std::string> FileNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct NameRow {
    int frame;
    int count;
    std::string name;
};

TEST(PhotoFrameFiles, NamesCountFromOneWithTheDigitsOfTheLast)
{
    const std::vector<NameRow> rows = {
        {0, 96, "frame-01.png"}, {8, 96, "frame-09.png"}, {9, 96, "frame-10.png"}, {95, 96, "frame-96.png"},
        {0, 9, "frame-1.png"},   {0, 100, "frame-001.png"}, {99, 100, "frame-100.png"},
    };
    for (const NameRow& row : rows) EXPECT_EQ(FrameFileName(row.frame, row.count), row.name) << row.frame << " of " << row.count;
}

TEST(PhotoFrameFiles, OneFileAFrameInTheOrderShownEachItsFramesPixels)
{
    const TempDir dir;
    const std::string folder = dir.Path("made/here");
    ASSERT_EQ(WriteFrameFiles(folder, 320, 240, false), std::nullopt);

    const std::vector<TFrameContent> frames = PhotoTargetFrames();
    std::vector<std::string> expected;
    for (int frame = 0; frame < static_cast<int>(frames.size()); ++frame) expected.push_back(FrameFileName(frame, static_cast<int>(frames.size())));
    EXPECT_EQ(FileNames(folder), expected); // sorted by name is the order shown

    for (const int frame : {0, 37, 95}) {
        TPhoto photo;
        ASSERT_EQ(ReadPhoto(folder + "/" + expected[static_cast<std::size_t>(frame)], photo), std::nullopt);
        const TFramePicture drawn = DrawPhotoFrame(frames[static_cast<std::size_t>(frame)], 320, 240);
        ASSERT_EQ(photo.Width, drawn.Width);
        ASSERT_EQ(photo.Height, drawn.Height);
        EXPECT_EQ(photo.BitsPerChannel, 8);
        EXPECT_TRUE(std::equal(photo.Rgb.begin(), photo.Rgb.end(), drawn.Rgb.begin(), drawn.Rgb.end())) << expected[static_cast<std::size_t>(frame)];
    }
}

TEST(PhotoFrameFiles, FramesThereAlreadyStayUnlessForcedAndNoneIsWrittenMeanwhile)
{
    const TempDir dir;
    const std::string folder = dir.Path("frames");
    std::filesystem::create_directory(folder);
    const std::string planted = dir.Write("frames/frame-50.png", "kept");

    const auto refused = WriteFrameFiles(folder, 320, 240, false);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("frame-50.png is there already; --force replaces them"), std::string::npos) << *refused;
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"frame-50.png"});
    EXPECT_EQ(Bytes(planted), "kept");

    ASSERT_EQ(WriteFrameFiles(folder, 320, 240, true), std::nullopt);
    EXPECT_EQ(FileNames(folder).size(), PhotoTargetFrames().size());
    EXPECT_TRUE(Bytes(planted).starts_with("\x89PNG"));
}

TEST(PhotoFrameFiles, AFileWhereTheFolderShouldBeIsSaidSo)
{
    const TempDir dir;
    const std::string file = dir.Write("frames", "not a folder");
    const auto refused = WriteFrameFiles(file, 320, 240, false);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->starts_with(file + ": ")) << *refused;
}

} // namespace
