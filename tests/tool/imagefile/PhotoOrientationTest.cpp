/*
 * Checks that a decoded picture is turned as its orientation value asks, first on bare samples and
 * then through whole files. One image of 3 by 2 samples and one table of expected results serve
 * both the direct calls to OrientAsHeld and the TIFF files that carry the same samples with the
 * tag set. JPEG changes the samples, so that test takes its expected result from OrientAsHeld
 * itself, which the table has to vouch for first.
 */
#include "tools/vastrel-tool/imagefile/PhotoFile.h"
#include "tools/vastrel-tool/imagefile/PhotoOrientation.h"

#include "PhotoEncoders.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

namespace {

// Stored, three columns by two rows (one channel): a b c / d e f.
constexpr std::uint16_t a = 1, b = 2, c = 3, d = 4, e = 5, f = 6;

TInterleavedImage Stored()
{
    return {3, 2, 1, {a, b, c, d, e, f}};
}

// Width and Height are those after turning, so orientations 5 to 8 have them swapped, and Held
// runs row by row. For 6, the stored first column read upwards (d a) becomes the first row, giving
// d a / e b / f c.
struct TCase {
    int Orientation;
    int Width;
    int Height;
    std::vector<std::uint16_t> Held;
};

// What the photographer saw, for each orientation of the stored image.
const TCase Cases[] = {
    {1, 3, 2, {a, b, c, d, e, f}},
    {2, 3, 2, {c, b, a, f, e, d}},
    {3, 3, 2, {f, e, d, c, b, a}},
    {4, 3, 2, {d, e, f, a, b, c}},
    {5, 2, 3, {a, d, b, e, c, f}},
    {6, 2, 3, {d, a, e, b, f, c}},
    {7, 2, 3, {f, c, e, b, d, a}},
    {8, 2, 3, {c, f, b, e, a, d}},
};

} // namespace

TEST(PhotoOrientation, EveryOrientationTurnsTheStoredImage)
{
    for (const TCase& t : Cases) {
        const TInterleavedImage held = OrientAsHeld(Stored(), t.Orientation);
        EXPECT_EQ(held.Width, t.Width) << "orientation " << t.Orientation;
        EXPECT_EQ(held.Height, t.Height) << "orientation " << t.Orientation;
        EXPECT_EQ(held.Samples, t.Held) << "orientation " << t.Orientation;
    }
}

TEST(PhotoOrientation, ValuesOutsideTheRangeLeaveTheImageAsStored)
{
    // 0 and 9 lie just outside the range 1 to 8, and 65535 is the largest value a 16-bit tag can
    // hold.
    for (const int orientation : {0, 9, -1, 65535}) {
        EXPECT_EQ(OrientAsHeld(Stored(), orientation).Samples, Stored().Samples) << "orientation " << orientation;
    }
}

TEST(PhotoOrientation, ChannelsMoveTogether)
{
    // Two pixels side by side end up one above the other, so their samples keep their order.
    // Turning single samples instead of whole pixels would mix the channels.
    const TInterleavedImage stored{2, 1, 3, {1, 2, 3, 4, 5, 6}};
    const TInterleavedImage held = OrientAsHeld(stored, 6);
    EXPECT_EQ(held.Width, 1);
    EXPECT_EQ(held.Height, 2);
    EXPECT_EQ(held.Samples, (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6}));
}

// A TIFF file's Orientation tag, exactly: every pixel lands where the table says.
TEST(PhotoOrientation, TiffOrientationTagIsHonoured)
{
    for (const TCase& t : Cases) {
        TTestImage grey{3, 2, 1, {a, b, c, d, e, f}};
        TTiffOptions options;
        options.Bits = 16;
        options.Orientation = t.Orientation;
        TPhoto photo;
        ASSERT_EQ(ReadPhotoBytes(EncodeTiff(grey, options), photo), std::nullopt) << "orientation " << t.Orientation;
        // The tag's value is still reported after the pixels have been turned, so a caller must
        // not turn them again.
        EXPECT_EQ(photo.Exif.Orientation, t.Orientation);
        ASSERT_EQ(photo.Width, t.Width) << "orientation " << t.Orientation;
        ASSERT_EQ(photo.Height, t.Height) << "orientation " << t.Orientation;
        for (std::size_t i = 0; i < t.Held.size(); ++i) {
            // Grey is repeated into RGB, so pixel i starts at sample i * 3.
            EXPECT_EQ(photo.Rgb[i * 3], t.Held[i]) << "orientation " << t.Orientation << ", pixel " << i;
            EXPECT_EQ(photo.Rgb[i * 3 + 2], t.Held[i]) << "orientation " << t.Orientation << ", pixel " << i;
        }
    }
}

// A JPEG file's EXIF orientation: the same compressed picture with and without it, so the turned
// decode must equal the plain decode turned, sample for sample.
TEST(PhotoOrientation, JpegExifOrientationIsHonoured)
{
    // The sides differ, so a turn that forgets to swap width and height shows up.
    const TRgb8Image image = SmoothImage(24, 16);
    TPhoto plain;
    ASSERT_EQ(ReadPhotoBytes(EncodeJpeg(image, 90), plain), std::nullopt);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        TPhotoExif exif;
        exif.Orientation = orientation;
        TPhoto turned;
        ASSERT_EQ(ReadPhotoBytes(EncodeJpeg(image, 90, exif), turned), std::nullopt) << "orientation " << orientation;
        const TInterleavedImage expected = OrientAsHeld({plain.Width, plain.Height, 3, plain.Rgb}, orientation);
        EXPECT_EQ(turned.Width, expected.Width) << "orientation " << orientation;
        EXPECT_EQ(turned.Height, expected.Height) << "orientation " << orientation;
        EXPECT_EQ(turned.Rgb, expected.Samples) << "orientation " << orientation;
    }
}
