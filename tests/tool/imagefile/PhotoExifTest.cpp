/*
 * Checks the EXIF reader against structures with known contents. Most tests set fields in a
 * TPhotoExif, let an encoder or ExifSegment write them, and compare what is read back; one spells
 * out a big-endian structure byte by byte, since ExifSegment writes only little-endian. Two paths
 * are covered: whole photos through ReadPhotoBytes, where nullopt means success, and bare TIFF
 * structures through ReadExifFromTiffStructure.
 */
#include "tools/vastrel-tool/imagefile/PhotoExif.h"
#include "tools/vastrel-tool/imagefile/PhotoFile.h"

#include "ExifWriter.h"
#include "PhotoEncoders.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

namespace {

// The values survive the writer's rounding: 1/125 is stored as 1/125 and 5.6 as 56/10, and these
// quotients are the same doubles as here. Other values, such as an f-number of 5.65, would not
// compare equal afterwards.
TPhotoExif EveryField()
{
    TPhotoExif exif;
    exif.ExposureTime = 1.0 / 125;
    exif.FNumber = 5.6;
    exif.IsoSensitivity = 400;
    exif.WhiteBalance = TWhiteBalance::Manual;
    exif.Make = "Maker";
    exif.Model = "Camera 7";
    exif.Orientation = 1;
    exif.DateTimeOriginal = "2026:12:18 05:20:00";
    return exif;
}

// Drops "Exif" and its two NULs, so that offsets count from the start of the string. At least one
// field must be set: for an empty segment substr throws.
std::string TiffStructureOf(const TPhotoExif& exif)
{
    return ExifSegment(exif).substr(6);
}

} // namespace

TEST(PhotoExif, JpegFieldsAreReadBack)
{
    TPhotoExif exif = EveryField();
    TPhoto photo;
    ASSERT_EQ(ReadPhotoBytes(EncodeJpeg(SmoothImage(16, 16), 90, exif), photo), std::nullopt);
    EXPECT_EQ(photo.Exif, exif);

    exif.ExposureTime = 2.5; // longer than a second: written in tenths
    // Auto is stored as 0, so this also shows that a zero value is told from a missing one.
    exif.WhiteBalance = TWhiteBalance::Auto;
    ASSERT_EQ(ReadPhotoBytes(EncodeJpeg(SmoothImage(16, 16), 90, exif), photo), std::nullopt);
    EXPECT_EQ(photo.Exif, exif);
}

TEST(PhotoExif, FieldsNotWrittenStayEmpty)
{
    TPhotoExif exif;
    exif.IsoSensitivity = 100;
    TPhoto photo;
    ASSERT_EQ(ReadPhotoBytes(EncodeJpeg(SmoothImage(16, 16), 90, exif), photo), std::nullopt);
    EXPECT_EQ(photo.Exif, exif);
    // No field is set, so the file has no EXIF segment at all. `photo` still holds ISO 100 from
    // the first reading, which must be gone afterwards.
    ASSERT_EQ(ReadPhotoBytes(EncodeJpeg(SmoothImage(16, 16), 90), photo), std::nullopt);
    EXPECT_EQ(photo.Exif, TPhotoExif{});
}

// The exposure lies in an EXIF directory whose place libtiff writes with the IFD type, not as a LONG.
TEST(PhotoExif, TiffFieldsAreReadBack)
{
    TTiffOptions options;
    options.Make = "Maker";
    options.Model = "Camera 7";
    options.Orientation = 1;
    options.ExposureTime = 1.0 / 64;
    options.FNumber = 8;
    options.Iso = 200;
    TPhoto photo;
    ASSERT_EQ(ReadPhotoBytes(EncodeTiff(DistinctImage(4, 4, 3, 65535), options), photo), std::nullopt);
    TPhotoExif expected;
    expected.Make = "Maker";
    expected.Model = "Camera 7";
    expected.Orientation = 1;
    expected.ExposureTime = 1.0 / 64;
    expected.FNumber = 8;
    expected.IsoSensitivity = 200;
    EXPECT_EQ(photo.Exif, expected);
}

// A whole TIFF file is a TIFF structure: the reader finds the EXIF directory in it as in a JPEG's.
TEST(PhotoExif, ReaderTakesBigEndianStructures)
{
    using namespace std::string_literals;
    // MM, 42, first directory at 8: two entries, Orientation 6 and the EXIF directory at 38, which
    // holds WhiteBalance 0.
    const std::string tiff = "MM\0*\0\0\0\x08"s + "\0\x02"s + "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"s + "\x87\x69\0\x04\0\0\0\x01\0\0\0\x26"s +
                             "\0\0\0\0"s + "\0\x01"s + "\xA4\x03\0\x03\0\0\0\x01\0\0\0\0"s + "\0\0\0\0"s;
    // A SHORT fills the first two bytes of its four-byte field in this byte order too: 00 06 00 00
    // is 6, whereas read as one number it would be 393216. The EXIF directory's place is 8 + 2 + 2
    // * 12 + 4 = 38, or 0x26.
    TPhotoExif expected;
    expected.Orientation = 6;
    expected.WhiteBalance = TWhiteBalance::Auto;
    EXPECT_EQ(ReadExifFromTiffStructure(tiff), expected);
}

// However the structure is cut short, each field is read whole or not at all.
TEST(PhotoExif, ATruncatedStructureGivesWholeFieldsOrNone)
{
    const TPhotoExif full = EveryField();
    const std::string tiff = TiffStructureOf(full);
    // Makes sure the uncut structure gives every field; otherwise a reader that found nothing
    // would pass the loop.
    ASSERT_EQ(ReadExifFromTiffStructure(tiff), full);
    // The structure has 180 bytes, so lengths 0 to 179 are tried. Make's text starts at 62: a cut
    // at 65 leaves "Mak", which must not be returned.
    for (std::size_t length = 0; length < tiff.size(); ++length) {
        const TPhotoExif read = ReadExifFromTiffStructure(std::string_view(tiff).substr(0, length));
        // Generic because the fields are optionals of different types; an empty one passes, a
        // filled one must equal the original.
        const auto wholeOrNone = [&](const auto& field, const auto& fullField) { return !field || field == fullField; };
        EXPECT_TRUE(wholeOrNone(read.ExposureTime, full.ExposureTime)) << "length " << length;
        EXPECT_TRUE(wholeOrNone(read.FNumber, full.FNumber)) << "length " << length;
        EXPECT_TRUE(wholeOrNone(read.IsoSensitivity, full.IsoSensitivity)) << "length " << length;
        EXPECT_TRUE(wholeOrNone(read.WhiteBalance, full.WhiteBalance)) << "length " << length;
        EXPECT_TRUE(wholeOrNone(read.Make, full.Make)) << "length " << length;
        EXPECT_TRUE(wholeOrNone(read.Model, full.Model)) << "length " << length;
        EXPECT_TRUE(wholeOrNone(read.Orientation, full.Orientation)) << "length " << length;
        EXPECT_TRUE(wholeOrNone(read.DateTimeOriginal, full.DateTimeOriginal)) << "length " << length;
    }
}

TEST(PhotoExif, ValuesOutsideTheirRangeAreLeftOut)
{
    TPhotoExif exif;
    // Orientation runs from 1 to 8. ExifSegment writes 9 and 0 unchecked, so it is the reader that
    // has to leave them out.
    exif.Orientation = 9;
    EXPECT_EQ(ReadExifFromTiffStructure(TiffStructureOf(exif)).Orientation, std::nullopt);
    exif.Orientation = 0;
    EXPECT_EQ(ReadExifFromTiffStructure(TiffStructureOf(exif)).Orientation, std::nullopt);
    exif = {};
    // With its NUL this takes four bytes and lies in the entry itself, while "Maker  " takes eight
    // and is reached by offset, so trimming is checked for both.
    exif.Make = "   ";
    EXPECT_EQ(ReadExifFromTiffStructure(TiffStructureOf(exif)).Make, std::nullopt);
    exif.Make = "Maker  ";
    EXPECT_EQ(ReadExifFromTiffStructure(TiffStructureOf(exif)).Make, "Maker");
}
