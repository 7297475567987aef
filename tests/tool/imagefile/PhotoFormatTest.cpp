/*
 * Checks that a photo's format is told from its leading bytes alone, first on byte strings and
 * then on files in a temporary folder. Anything not recognised gives nullopt, and so do a missing
 * file and a folder. The last test fixes the names shown for the formats.
 */
#include "tools/vastrel-tool/imagefile/PhotoFormat.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

TEST(PhotoFormat, IsToldByTheFirstBytes)
{
    struct TCase {
        std::string_view Bytes;
        std::optional<TPhotoFormat> Expected;
    };
    // The sv suffix keeps the NULs inside the literals; as plain C strings, the TIFF cases would
    // end at the first one. The shortest cases mark the limits: three bytes are enough for JPEG
    // and two are not, and PNG needs all eight.
    const TCase cases[] = {
        {"\xFF\xD8\xFF\xE0\0\x10JFIF"sv, TPhotoFormat::Jpeg},
        {"\xFF\xD8\xFF"sv, TPhotoFormat::Jpeg},
        {"\x89PNG\r\n\x1A\n"sv, TPhotoFormat::Png},
        {"II*\0\x08\0\0\0"sv, TPhotoFormat::Tiff},
        {"MM\0*\0\0\0\x08"sv, TPhotoFormat::Tiff},
        {""sv, std::nullopt},
        {"\xFF\xD8"sv, std::nullopt},
        {"\x89PNG\r\n\x1A"sv, std::nullopt},  // one byte short
        {"\x89PNG\n\r\x1A\n"sv, std::nullopt}, // line ends turned round by a text transfer
        {"II\0*"sv, std::nullopt},             // the byte order contradicts the number
        {"II+\0"sv, std::nullopt},             // BigTIFF
        {"GIF89a"sv, std::nullopt},
        {"P6\n2 2\n255\n"sv, std::nullopt},
    };
    for (const TCase& c : cases) {
        // PrintToString escapes the unprintable bytes, so a failure shows which case it was.
        EXPECT_EQ(PhotoFormatOf(c.Bytes), c.Expected) << "bytes " << ::testing::PrintToString(std::string(c.Bytes));
    }
}

TEST(PhotoFormat, OfAFileIgnoresItsName)
{
    TempDir folder;
    // Names and contents disagree on purpose here, so a decision by extension would fail.
    EXPECT_EQ(PhotoFormatOfFile(folder.Write("photo.jpg", "\x89PNG\r\n\x1A\nrest"sv)), TPhotoFormat::Png);
    EXPECT_EQ(PhotoFormatOfFile(folder.Write("notes.txt", "\xFF\xD8\xFF\xE1"sv)), TPhotoFormat::Jpeg);
    EXPECT_EQ(PhotoFormatOfFile(folder.Write("photo.tif", "plain text"sv)), std::nullopt);
    EXPECT_EQ(PhotoFormatOfFile(folder.Write("empty.png", ""sv)), std::nullopt);
    EXPECT_EQ(PhotoFormatOfFile(folder.Path("missing.png")), std::nullopt);
    EXPECT_EQ(PhotoFormatOfFile(folder.Path("")), std::nullopt); // the folder itself
}

TEST(PhotoFormat, Names)
{
    EXPECT_EQ(PhotoFormatName(TPhotoFormat::Jpeg), "JPEG");
    EXPECT_EQ(PhotoFormatName(TPhotoFormat::Png), "PNG");
    EXPECT_EQ(PhotoFormatName(TPhotoFormat::Tiff), "TIFF");
}
