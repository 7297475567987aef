// Encode a known image, decode it, compare: exactly for PNG and TIFF, within a stated tolerance for
// JPEG, which is lossy.
#include "tools/vastrel-tool/imagefile/PhotoFile.h"

#include "PhotoEncoders.h"
#include "TestPictures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// The image's samples as the decoder returns them: grey repeated into RGB, alpha dropped.
std::vector<std::uint16_t> AsRgb(const TTestImage& image, bool alpha)
{
    // The alpha channel comes last and is no colour: two channels with alpha leave one colour,
    // four leave three.
    const int colours = image.Channels - (alpha ? 1 : 0);
    std::vector<std::uint16_t> rgb;
    // With one colour, the same sample is taken for red, green and blue: a grey and alpha pixel of
    // 9, 200 becomes 9, 9, 9.
    for (std::size_t p = 0; p < image.Samples.size() / image.Channels; ++p)
        for (int c = 0; c < 3; ++c) rgb.push_back(image.Samples[p * image.Channels + (colours == 1 ? 0 : c)]);
    return rgb;
}

// One PNG case. Encode already holds the colour type and depth, so the loop needs only the image,
// and Alpha tells AsRgb whether to drop the last channel. Bits is the depth the decoder has to
// report.
struct TLossless {
    const char* Name;
    TTestImage Image;
    bool Alpha;
    int Bits;
    std::function<std::string(const TTestImage&)> Encode;
};

// A tileSize of 0 asks for strips. RowsPerStrip is set in either case, but the encoder looks at it
// only when there are no tiles. Three rows per strip cut the 18-row test image into six strips, so
// strip boundaries are tested too.
TTiffOptions Tiff(int bits, TTiffCompression compression, bool planar, int tileSize, bool predictor = false, bool bigEndian = false)
{
    TTiffOptions options;
    options.Bits = bits;
    options.Compression = compression;
    options.Planar = planar;
    options.TileSize = tileSize;
    options.RowsPerStrip = 3;
    options.Predictor = predictor;
    options.BigEndian = bigEndian;
    return options;
}

// A failed ASSERT leaves only this function, so the caller's loop still goes on to its next case.
// The name is added to each message because the cases share these lines.
void ExpectDecodesTo(const std::string& bytes, TPhotoFormat format, int width, int height, int bits, const std::vector<std::uint16_t>& rgb,
                     const char* name)
{
    TPhoto photo;
    ASSERT_EQ(ReadPhotoBytes(bytes, photo), std::nullopt) << name;
    EXPECT_EQ(photo.Format, format) << name;
    EXPECT_EQ(photo.Width, width) << name;
    EXPECT_EQ(photo.Height, height) << name;
    EXPECT_EQ(photo.BitsPerChannel, bits) << name;
    // Samples keep the scale of their file: 8-bit samples stay within 0 to 255 and are not
    // stretched to 16 bits.
    EXPECT_EQ(photo.LargestValue, bits == 16 ? 65535 : 255) << name;
    EXPECT_EQ(photo.Rgb, rgb) << name;
}

} // namespace

TEST(PhotoRoundTrip, PngLayoutsDecodeExactly)
{
    // The inner function copies colour and bits, as it runs long after the outer call and its
    // parameters are gone.
    const auto png = [](TPngColour colour, int bits) { return [=](const TTestImage& image) { return EncodePng(image, colour, bits); }; };
    const TLossless cases[] = {
        {"grey 8", DistinctImage(5, 4, 1, 255), false, 8, png(TPngColour::Grey, 8)},
        {"grey 16", DistinctImage(5, 4, 1, 65535), false, 16, png(TPngColour::Grey, 16)},
        {"grey and alpha 8", DistinctImage(5, 4, 2, 255), true, 8, png(TPngColour::GreyAlpha, 8)},
        {"RGB 8", DistinctImage(5, 4, 3, 255), false, 8, png(TPngColour::Rgb, 8)},
        {"RGB 16", DistinctImage(5, 4, 3, 65535), false, 16, png(TPngColour::Rgb, 16)},
        {"RGBA 8", DistinctImage(5, 4, 4, 255), true, 8, png(TPngColour::Rgba, 8)},
        {"RGBA 16", DistinctImage(5, 4, 4, 65535), true, 16, png(TPngColour::Rgba, 16)},
    };
    for (const TLossless& c : cases) ExpectDecodesTo(c.Encode(c.Image), TPhotoFormat::Png, 5, 4, c.Bits, AsRgb(c.Image, c.Alpha), c.Name);
}

TEST(PhotoRoundTrip, PngPaletteIsLookedUp)
{
    // Three entries of three bytes each: index 1 stands for 200, 100, 0.
    const std::vector<std::uint8_t> palette = {10, 20, 30, 200, 100, 0, 0, 255, 128};
    const TTestImage indices{3, 2, 1, {0, 1, 2, 2, 1, 0}};
    std::vector<std::uint16_t> rgb;
    // The expected pixels are looked up here by hand: index 2 reads bytes 6 to 8, which gives 0,
    // 255, 128. The decoder must return these colours and not the indices.
    for (const std::uint16_t index : indices.Samples)
        for (int c = 0; c < 3; ++c) rgb.push_back(palette[index * 3 + c]);
    ExpectDecodesTo(EncodePng(indices, TPngColour::Palette, 8, palette), TPhotoFormat::Png, 3, 2, 8, rgb, "palette");
}

TEST(PhotoRoundTrip, TiffLayoutsDecodeExactly)
{
    struct TCase {
        const char* Name;
        TTiffOptions Options;
        int Channels;
    };
    // The cases cross depth, compression, byte order, strips against tiles and interleaved against
    // planar samples, since a decoder may take another path for each. JPEG compression is left to
    // its own test, because it is lossy.
    const TCase cases[] = {
        {"16-bit RGB, deflate, strips", Tiff(16, TTiffCompression::Deflate, false, 0), 3},
        {"16-bit RGB, deflate, planar strips", Tiff(16, TTiffCompression::Deflate, true, 0), 3},
        {"16-bit RGB, deflate with predictor, strips", Tiff(16, TTiffCompression::Deflate, false, 0, true), 3},
        {"16-bit RGB, big-endian, uncompressed, strips", Tiff(16, TTiffCompression::None, false, 0, false, true), 3},
        {"8-bit RGB, LZW with predictor, strips", Tiff(8, TTiffCompression::Lzw, false, 0, true), 3},
        {"16-bit RGB, uncompressed, tiles", Tiff(16, TTiffCompression::None, false, 16), 3},
        {"16-bit RGB, LZW, planar tiles", Tiff(16, TTiffCompression::Lzw, true, 16), 3},
        {"8-bit RGB, uncompressed, strips", Tiff(8, TTiffCompression::None, false, 0), 3},
        {"8-bit RGB, LZW, strips", Tiff(8, TTiffCompression::Lzw, false, 0), 3},
        {"8-bit RGB, deflate, planar tiles", Tiff(8, TTiffCompression::Deflate, true, 16), 3},
        {"16-bit grey, deflate, strips", Tiff(16, TTiffCompression::Deflate, false, 0), 1},
        {"8-bit grey, uncompressed, tiles", Tiff(8, TTiffCompression::None, false, 16), 1},
    };
    for (const TCase& c : cases) {
        // Wider and taller than one tile, so the edge tiles are partly outside the image.
        const TTestImage image = DistinctImage(21, 18, c.Channels, c.Options.Bits == 16 ? 65535 : 255);
        // No TIFF case has alpha, so AsRgb only repeats grey or passes the three colours through.
        ExpectDecodesTo(EncodeTiff(image, c.Options), TPhotoFormat::Tiff, 21, 18, c.Options.Bits, AsRgb(image, false), c.Name);
    }
}

// JPEG keeps a smooth picture within a few levels at the qualities cameras use; the largest
// difference anywhere is checked, not an average (measured: 5 at quality 95, 8 at 75, where the
// halved chroma meets the picture's edge).
TEST(PhotoRoundTrip, JpegKeepsASmoothPictureClose)
{
    struct TCase {
        const char* Name;
        TJpegOptions Options;
        int Tolerance;
    };
    const auto jpeg = [](int quality, bool progressive) {
        TJpegOptions options;
        options.Quality = quality;
        options.Progressive = progressive;
        return options;
    };
    const TCase cases[] = {
        {"baseline, quality 95", jpeg(95, false), 6},
        {"progressive, quality 95", jpeg(95, true), 6},
        {"baseline, quality 75", jpeg(75, false), 10},
    };
    const TRgb8Image image = SmoothImage(40, 32);
    for (const TCase& c : cases) {
        TPhoto photo;
        ASSERT_EQ(ReadPhotoBytes(EncodeJpeg(AsTestImage(image), c.Options), photo), std::nullopt) << c.Name;
        EXPECT_EQ(photo.Format, TPhotoFormat::Jpeg);
        EXPECT_EQ(photo.BitsPerChannel, 8);
        EXPECT_EQ(photo.LargestValue, 255);
        // The loop below indexes both arrays by the same i, so a differing size has to end the
        // test here.
        ASSERT_EQ(photo.Rgb.size(), image.Rgb.size()) << c.Name;
        int largest = 0;
        // The samples are narrower than int and are widened before the subtraction, so the
        // difference can go below zero and abs sees its true size.
        for (std::size_t i = 0; i < image.Rgb.size(); ++i) largest = std::max(largest, std::abs(photo.Rgb[i] - image.Rgb[i]));
        EXPECT_LE(largest, c.Tolerance) << c.Name;
    }
}

TEST(PhotoRoundTrip, GreyJpegIsRepeatedIntoRgb)
{
    TTestImage grey{16, 8, 1, {}};
    // Each row is the same ramp, from 60 in the first column to 60 + 15 * 4 = 120 in the last.
    for (int i = 0; i < 16 * 8; ++i) grey.Samples.push_back(static_cast<std::uint16_t>(60 + i % 16 * 4));
    TJpegOptions options;
    options.Colour = TJpegColour::Grey;
    TPhoto photo;
    ASSERT_EQ(ReadPhotoBytes(EncodeJpeg(grey, options), photo), std::nullopt);
    ASSERT_EQ(photo.Rgb.size(), grey.Samples.size() * 3);
    for (std::size_t p = 0; p < grey.Samples.size(); ++p) {
        // The three channels must agree exactly even though JPEG is lossy, because they are copies
        // of one decoded value. Only the comparison with the source below needs a tolerance.
        EXPECT_EQ(photo.Rgb[p * 3], photo.Rgb[p * 3 + 1]) << "pixel " << p;
        EXPECT_EQ(photo.Rgb[p * 3], photo.Rgb[p * 3 + 2]) << "pixel " << p;
        EXPECT_LE(std::abs(photo.Rgb[p * 3] - grey.Samples[p]), 3) << "pixel " << p;
    }
}

TEST(PhotoRoundTrip, JpegCompressedTiffKeepsASmoothPictureClose)
{
    const TRgb8Image image = SmoothImage(32, 32);
    TTiffOptions options = Tiff(8, TTiffCompression::Jpeg, false, 0);
    // JPEG works in blocks of 8 rows, or 16 where the chroma is halved, and libtiff refuses strips
    // whose height does not fit them. The 3 rows set by Tiff would fail, while 16 cut this image
    // into two whole strips.
    options.RowsPerStrip = 16;
    TPhoto photo;
    ASSERT_EQ(ReadPhotoBytes(EncodeTiff(AsTestImage(image), options), photo), std::nullopt);
    ASSERT_EQ(photo.Rgb.size(), image.Rgb.size());
    int largest = 0;
    for (std::size_t i = 0; i < image.Rgb.size(); ++i) largest = std::max(largest, std::abs(photo.Rgb[i] - image.Rgb[i]));
    EXPECT_LE(largest, 6);
}

// A file whose extension says another format than its bytes.
TEST(PhotoRoundTrip, ReadPhotoReadsAFile)
{
    TempDir folder;
    const TTestImage image = DistinctImage(4, 3, 3, 65535);
    TPhoto photo;
    ASSERT_EQ(ReadPhoto(folder.Write("30 degrees.jpg", EncodePng(image, TPngColour::Rgb, 16)), photo), std::nullopt);
    EXPECT_EQ(photo.Format, TPhotoFormat::Png);
    // The image has three channels of 16 bits, so its samples are already in the form the decoder
    // returns.
    EXPECT_EQ(photo.Rgb, image.Samples);
}

// fill's threads read photo after photo into one TPhoto: a sample the decoder left unwritten would
// show the photo before it.
TEST(PhotoRoundTrip, APhotoReadWhereAnotherWasIsTheSameAsOneReadAfresh)
{
    const TTestImage distinct = DistinctImage(21, 18, 3, 65535);
    const TTestImage grey = DistinctImage(21, 18, 1, 255);
    TJpegOptions greyJpeg;
    greyJpeg.Colour = TJpegColour::Grey;
    TJpegOptions progressive;
    progressive.Progressive = true;
    // Each file is encoded once and decoded twice, so a difference can come only from what the
    // TPhoto held before. The list mixes formats, depths, grey and planar data to reach different
    // ways of filling the samples.
    const std::pair<const char*, std::string> files[] = {
        {"JPEG", EncodeJpeg(AsTestImage(SmoothImage(40, 32)), TJpegOptions{})},
        {"progressive JPEG", EncodeJpeg(AsTestImage(SmoothImage(40, 32)), progressive)},
        {"grey JPEG", EncodeJpeg(grey, greyJpeg)},
        {"16-bit PNG", EncodePng(distinct, TPngColour::Rgb, 16)},
        {"grey PNG", EncodePng(grey, TPngColour::Grey, 8)},
        {"16-bit planar tiled TIFF", EncodeTiff(distinct, Tiff(16, TTiffCompression::Lzw, true, 16))},
        {"grey TIFF", EncodeTiff(grey, Tiff(8, TTiffCompression::None, false, 0))},
    };
    for (const auto& [name, bytes] : files) {
        TPhoto fresh;
        ASSERT_EQ(ReadPhotoBytes(bytes, fresh), std::nullopt) << name;
        TPhoto used;
        // The buffer starts longer than the photo needs, so a reader that never shrinks it fails
        // on size. The filling is above 255, so in an 8-bit photo a sample left unwritten cannot
        // pass for a decoded one.
        used.Rgb.assign(fresh.Rgb.size() * 2 + 7, 0xABCD);
        ASSERT_EQ(ReadPhotoBytes(bytes, used), std::nullopt) << name;
        EXPECT_EQ(used.Width, fresh.Width) << name;
        EXPECT_EQ(used.Height, fresh.Height) << name;
        EXPECT_EQ(used.Rgb, fresh.Rgb) << name;
    }
}
