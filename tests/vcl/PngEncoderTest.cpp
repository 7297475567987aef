// A bitmap as a PNG file's bytes: the file's signature and header, whichever encoder the platform has.
#include "vcl/Graphics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The big-endian 32-bit number at the offset.
std::uint32_t At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 | std::uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
}

TBitmap SquareOn(TColor paper, TColor square)
{
    TBitmap bitmap(5, 4, paper);
    TCanvas canvas(bitmap, [] {});
    canvas.Brush.Color = square;
    canvas.Pen.Color = square;
    canvas.Rectangle(1, 1, 3, 3);
    return bitmap;
}

TEST(EncodePng, WritesAPngFileOfTheBitmapsSizeWithEightBitRgb)
{
    const std::vector<std::uint8_t> png = EncodePng(SquareOn(clWhite, RGB(10, 200, 30)));
    const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8), signature);
    EXPECT_EQ(At(png, 8), 13u) << "the header chunk's length";
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(At(png, 16), 5u) << "width";
    EXPECT_EQ(At(png, 20), 4u) << "height";
    EXPECT_EQ(png[24], 8) << "bits per sample";
    EXPECT_EQ(png[25], 2) << "colour type: RGB without alpha";
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(EncodePng, DifferentPixelsMakeDifferentFilesAndTheSamePixelsTheSameFile)
{
    const std::vector<std::uint8_t> green = EncodePng(SquareOn(clWhite, RGB(10, 200, 30)));
    EXPECT_EQ(EncodePng(SquareOn(clWhite, RGB(10, 200, 30))), green);
    EXPECT_NE(EncodePng(SquareOn(clWhite, RGB(10, 200, 31))), green);
}

TEST(EncodePng, AnEmptyBitmapHasNoFile)
{
    EXPECT_TRUE(EncodePng(TBitmap()).empty());
}

} // namespace
