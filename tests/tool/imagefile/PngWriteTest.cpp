/*
 * Checks the PNG writer against the photo reader: an image written to bytes must decode to the
 * same samples, and a file on disk must hold exactly those bytes. It also fixes what the writer
 * refuses, which is samples that do not match the size and an existing file it was not told to
 * replace.
 */
#include "tools/vastrel-tool/imagefile/PngWrite.h"
#include "tools/vastrel-tool/imagefile/PhotoFile.h"

#include "TestPictures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(PngWrite, DecodesToTheSameImage)
{
    for (const TRgb8Image& image : {SmoothImage(40, 30), TRgb8Image{1, 1, {255, 0, 7}}}) {
        TPhoto photo;
        ASSERT_EQ(ReadPhotoBytes(PngBytes(image), photo), std::nullopt);
        EXPECT_EQ(photo.Format, TPhotoFormat::Png);
        EXPECT_EQ(photo.Width, image.Width);
        EXPECT_EQ(photo.Height, image.Height);
        EXPECT_EQ(photo.BitsPerChannel, 8);
        EXPECT_EQ(photo.Rgb, std::vector<std::uint16_t>(image.Rgb.begin(), image.Rgb.end()));
    }
}

TEST(PngWrite, HoldsNoTimeOrText)
{
    const std::string bytes = PngBytes(SmoothImage(8, 8));
    for (const char* chunk : {"tIME", "tEXt", "zTXt", "iTXt"}) EXPECT_EQ(bytes.find(chunk), std::string::npos) << chunk;
}

TEST(PngWrite, SamplesThatDoNotFillTheImageAreTheCallersMistake)
{
    // Four RGB pixels need 12 samples and get 3. In the next line the count does match, 0 for 0 by
    // 0, and the empty image is still refused.
    EXPECT_THROW(PngBytes(TRgb8Image{2, 2, {1, 2, 3}}), std::logic_error);
    EXPECT_THROW(PngBytes(TRgb8Image{0, 0, {}}), std::logic_error);
}

TEST(PngWrite, WritesAFileWholeAndReplacesOnlyWhenAsked)
{
    TempDir folder;
    const std::string path = folder.Path("frame.png");
    const TRgb8Image first = SmoothImage(8, 8);
    const TRgb8Image second = SmoothImage(9, 9);
    ASSERT_EQ(WritePngFile(path, first, false), std::nullopt);
    EXPECT_EQ(FileBytes(path), PngBytes(first));
    // The second image has another size, so the comparison after the refused write would reveal a
    // file that was replaced or cut short.
    EXPECT_TRUE(WritePngFile(path, second, false));
    EXPECT_EQ(FileBytes(path), PngBytes(first));
    ASSERT_EQ(WritePngFile(path, second, true), std::nullopt);
    EXPECT_EQ(FileBytes(path), PngBytes(second));
}
