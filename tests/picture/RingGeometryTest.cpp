#include "picture/RingGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include <vector>

namespace {

struct SwatchRow {
    int number;
    int dx, dy;
    TRect rect;
};

// The designed picture, 443 x 435, swatch by swatch.
const std::vector<SwatchRow> DesignedPicture = {
    {1, 174, 0, {366, 188, 426, 248}},      {2, 151, 87, {344, 102, 402, 160}},
    {3, 87, 151, {280, 38, 338, 96}},       {4, 0, 174, {192, 14, 252, 74}},
    {5, -87, 151, {106, 38, 164, 96}},      {6, -151, 87, {42, 102, 100, 160}},
    {7, -174, 0, {18, 188, 78, 248}},       {8, -151, -87, {42, 276, 100, 334}},
    {9, -87, -151, {106, 340, 164, 398}},   {10, 0, -174, {192, 362, 252, 422}},
    {11, 87, -151, {280, 340, 338, 398}},   {12, 151, -87, {344, 276, 402, 334}},
};

} // namespace

TEST(RingGeometry, DesignedPictureSize)
{
    const TRingGeometry g = RingGeometryFor(443, 435);
    EXPECT_EQ(g, (TRingGeometry{222, 218, 174, 120, 59})); // 221.5 -> 222, 217.5 -> 218
    for (const SwatchRow& row : DesignedPicture) {
        SCOPED_TRACE("swatch " + std::to_string(row.number));
        const TSwatchPlace place = SwatchPlace(g, row.number - 1);
        EXPECT_EQ(place.dx, row.dx);
        EXPECT_EQ(place.dy, row.dy);
        EXPECT_EQ(place.Rect, row.rect);
    }
}

TEST(RingGeometry, OddSwatchSizeMakesSwatchesOneLargerOrSmaller)
{
    const TRingGeometry g = RingGeometryFor(443, 435);
    for (int i = 0; i < SwatchCount; ++i) {
        const TRect r = SwatchPlace(g, i).Rect;
        const int expected = i % 3 == 0 ? 60 : 58; // swatches 1, 4, 7 and 10 sit on whole-pixel centres
        EXPECT_EQ(r.Width(), expected) << "swatch " << i + 1;
        EXPECT_EQ(r.Height(), expected) << "swatch " << i + 1;
    }
}

TEST(RingGeometry, RadiiRoundExactDecimalProductsHalfToEven)
{
    struct Row { int m; int ring, disc, swatch; };
    const Row rows[] = {
        {218, 174, 120, 59},
        {230, 184, 126, 62}, // 126.5 -> 126; plain double arithmetic gives 127
        {150, 120, 82, 40},  // 40.5 -> 40
        {221, 177, 122, 60},
        {300, 240, 165, 81},
        {750, 600, 412, 203}, // the extended product lies just above 202.5
    };
    for (const Row& row : rows) {
        const TRingGeometry g = RingGeometryFor(2 * row.m, 2 * row.m + 10);
        EXPECT_EQ(g.RingRadius, row.ring) << "m = " << row.m;
        EXPECT_EQ(g.DiscRadius, row.disc) << "m = " << row.m;
        EXPECT_EQ(g.SwatchSize, row.swatch) << "m = " << row.m;
    }
}

TEST(RingGeometry, RadiiMatchExactDecimalProductsBelow750)
{
    auto exactRound = [](long long numerator, long long denominator) { // ties to even
        const long long whole = numerator / denominator, twiceRest = 2 * (numerator % denominator);
        return twiceRest > denominator || (twiceRest == denominator && whole % 2 == 1) ? whole + 1 : whole;
    };
    for (int m = 1; m < 750; ++m) {
        const TRingGeometry g = RingGeometryFor(2 * m, 2 * m);
        ASSERT_EQ(g.RingRadius, exactRound(80LL * m, 100)) << "m = " << m;
        ASSERT_EQ(g.DiscRadius, exactRound(55LL * m, 100)) << "m = " << m;
        ASSERT_EQ(g.SwatchSize, exactRound(27LL * m, 100)) << "m = " << m;
    }
}

TEST(RingGeometry, OffsetsOfAnOddRingRadius)
{
    // 443 x 442 gives an odd ring radius of 177: the stored angle decides the halves.
    const TRingGeometry g = RingGeometryFor(443, 442);
    EXPECT_EQ(g, (TRingGeometry{222, 221, 177, 122, 60}));
    const int R = g.RingRadius;
    struct Row { int index; bool horizontal; int offset; };
    const Row rows[] = {
        {1, false, (R + 1) / 2},  {2, true, (R - 1) / 2},  {4, true, -(R + 1) / 2},  {5, false, (R - 1) / 2},
        {7, false, -(R + 1) / 2}, {8, true, -(R - 1) / 2}, {10, true, (R + 1) / 2},  {11, false, -(R - 1) / 2},
    };
    for (const Row& row : rows) {
        const TSwatchPlace place = SwatchPlace(g, row.index);
        EXPECT_EQ(row.horizontal ? place.dx : place.dy, row.offset) << "index " << row.index;
    }
    const TSwatchPlace swatch2 = SwatchPlace(g, 1);
    EXPECT_EQ(swatch2.dx, 153);
    EXPECT_EQ(swatch2.dy, 89);
    EXPECT_EQ(swatch2.Rect, (TRect{345, 102, 405, 162}));
    EXPECT_EQ(SwatchPlace(g, 2).dx, 88);
    EXPECT_EQ(SwatchPlace(g, 2).dy, 153);
}

TEST(RingGeometry, OffsetsOfAnEvenRingRadiusAreExactHalves)
{
    const TRingGeometry g = RingGeometryFor(600, 600);
    EXPECT_EQ(g, (TRingGeometry{300, 300, 240, 165, 81}));
    EXPECT_EQ(SwatchPlace(g, 0).Rect, (TRect{500, 260, 580, 340}));
    EXPECT_EQ(SwatchPlace(g, 1).dy, 120);
    EXPECT_EQ(SwatchPlace(g, 2).dx, 120);
    const int quarter[] = {0, 3, 6, 9};
    for (int i : quarter) {
        const TSwatchPlace p = SwatchPlace(g, i);
        EXPECT_EQ(std::abs(p.dx) + std::abs(p.dy), 240) << "index " << i;
    }
}

TEST(RingGeometry, SwatchEdgesAreTheCentreLessAndPlusHalfItsSizeRoundedHalfToEven)
{
    // An odd swatch size puts every edge on a half: the even neighbour is taken, as the extended
    // arithmetic rounds it. Square pictures from 1 to 1200 pixels give every swatch size up to 162,
    // odd and even, and centres on both sides of each tie.
    const auto rounded = [](long double value) { return static_cast<std::int32_t>(std::nearbyintl(value)); };
    for (int side = 1; side <= 1200; ++side) {
        const TRingGeometry g = RingGeometryFor(side, side + side % 3);
        const long double half = static_cast<long double>(g.SwatchSize) / 2;
        for (int i = 0; i < SwatchCount; ++i) {
            const TSwatchPlace p = SwatchPlace(g, i);
            const long double x = g.CenterX + p.dx;
            const long double y = g.CenterY - p.dy;
            const TRect expected{rounded(x - half), rounded(y - half), rounded(x + half), rounded(y + half)};
            ASSERT_EQ(p.Rect, expected) << side << " pixels, swatch " << i + 1;
        }
    }
}
