// The colour maths through Little CMS against figures reached without it: CIEDE2000 against the
// published test pairs, and sRGB colours' CIELAB and u'v' against the definitions, worked out by hand.
#include "tools/vastrel-tool/report/ColorDifference.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DeltaE00Row {
    TLab first;
    TLab second;
    double deltaE00; // as published, to four decimals
};

// Sharma, Wu and Dalal (2005), "The CIEDE2000 color-difference formula: implementation notes,
// supplementary test data, and mathematical observations", Color Research & Application 30(1),
// 21-30, table 1: all 34 pairs, L*, a*, b* of each sample and ΔE00 with kL = kC = kH = 1. Each
// figure was compared with two transcriptions of the table made independently of each other.
const std::vector<DeltaE00Row> SharmaWuDalal = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

// Within half a unit of the published fourth decimal: a formula that is right rounds to the table.
// Pair 23 lies closest to that edge: 1.0000495 by the formula, written 1.0000.
TEST(DeltaE00, MatchesThePublishedTestPairs)
{
    ASSERT_EQ(SharmaWuDalal.size(), 34u);
    for (std::size_t row = 0; row < SharmaWuDalal.size(); ++row) {
        const DeltaE00Row& pair = SharmaWuDalal[row];
        const double forward = DeltaE00(pair.first, pair.second);
        const double swapped = DeltaE00(pair.second, pair.first);
        EXPECT_NEAR(forward, pair.deltaE00, 0.00005) << "pair " << row + 1;
        EXPECT_NEAR(swapped, forward, 1e-12) << "pair " << row + 1 << ": the samples swapped give another value";
    }
}

// What Lab and Chromaticity stand for, worked out without Little CMS from the definitions:
//  - the 8-bit value over 255 decoded by the sRGB transfer function (IEC 61966-2-1, as the ICC's
//    note "How to interpret the sRGB color space (specified in IEC 61966-2-1) for ICC profiles"
//    gives it, and as Little CMS builds it in cmsvirt.c): V / 12.92 up to 0.04045,
//    ((V + 0.055) / 1.055)^2.4 above;
//  - to XYZ by the matrix from sRGB's primaries and white (x, y from the same note: red 0.64 0.33,
//    green 0.30 0.60, blue 0.15 0.06, D65 0.3127 0.3290), scaled so that white has Y 1;
//  - adapted to the ICC connection space's D50 (X 0.9642, Y 1, Z 0.8249, the figures lcms2.h
//    holds as cmsD50X, cmsD50Y, cmsD50Z) by the Bradford transform, as the sRGB profile Little CMS
//    builds carries its colorants (cmswtpnt.c). Together, linear sRGB to XYZ (D50):
//        0.4360413  0.3851129  0.1430458
//        0.2224845  0.7169051  0.0606104
//        0.0139202  0.0970672  0.7139126
//  - CIELAB against that D50 white (CIE 15:2004; the CIE vocabulary, term 17-23-076): f(t) = t^(1/3)
//    above (6/29)^3, else (841/108) t + 4/29; L* = 116 f(Y/Yn) - 16, a* = 500 (f(X/Xn) - f(Y/Yn)),
//    b* = 200 (f(Y/Yn) - f(Z/Zn));
//  - CIE 1976 UCS (CIE 15:2004): u' = 4X / (X + 15Y + 3Z), v' = 9Y / (X + 15Y + 3Z), of the XYZ
//    before that adaptation (the D65 matrix above it), as the display sends the light out:
//        0.4123908  0.3575843  0.1804808
//        0.2126390  0.7151687  0.0721923
//        0.0193308  0.1191948  0.9505322
// Little CMS computes in single precision inside: its Lab agrees with these to 2e-5, its u'v' to 1e-7.
struct ColourRow {
    const char* name;
    TColor color;
    TLab lab;            // to four decimals
    TUcsChromaticity uv; // to five decimals
};

const std::vector<ColourRow> SrgbColours = {
    {"white", RGB(255, 255, 255), {100.0000, 0.0000, 0.0000}, {0.19783, 0.46832}},
    {"red", RGB(255, 0, 0), {54.2896, 80.8144, 69.8897}, {0.45070, 0.52289}},
    {"green", RGB(0, 255, 0), {87.8194, -79.2749, 80.9927}, {0.12500, 0.56250}},
    {"blue", RGB(0, 0, 255), {29.5659, 68.2862, -112.0329}, {0.17544, 0.15789}},
    {"yellow-green", RGB(150, 255, 50), {91.0845, -53.8891, 78.2628}, {0.15417, 0.55483}},
    {"green-cian", RGB(50, 255, 150), {89.0399, -67.0426, 35.9659}, {0.13291, 0.52251}},
    {"cian-blue", RGB(50, 150, 255), {60.4585, -0.6753, -61.4073}, {0.15680, 0.34628}},
    {"blue-purple", RGB(150, 50, 255), {45.8161, 67.9036, -84.6666}, {0.22705, 0.25709}},
    {"purple-red", RGB(255, 50, 150), {58.3994, 78.8482, -3.2774}, {0.36276, 0.43887}},
    {"red-yellow", RGB(255, 150, 50), {72.4329, 35.5085, 66.1612}, {0.28963, 0.53529}},
    {"a measured yellow-green", RGB(140, 245, 60), {87.7607, -53.0568, 72.4016}, {0.15277, 0.55273}},
    {"mid grey", RGB(128, 128, 128), {53.5850, 0.0000, 0.0000}, {0.19783, 0.46832}},
    {"all three on the linear toe", RGB(10, 5, 2), {1.6260, 1.0465, 1.6274}, {0.24589, 0.51566}},
    {"blue alone on the linear toe", RGB(200, 100, 10), {54.0320, 37.4582, 60.4725}, {0.31725, 0.53773}},
};

TEST(SrgbColorimetry, LabIsTheD50ValueWorkedOutByHand)
{
    const TSrgbColorimetry colorimetry;
    for (const ColourRow& row : SrgbColours) {
        const TLab lab = colorimetry.Lab(row.color);
        EXPECT_NEAR(lab.L, row.lab.L, 1e-4) << row.name;
        EXPECT_NEAR(lab.a, row.lab.a, 1e-4) << row.name;
        EXPECT_NEAR(lab.b, row.lab.b, 1e-4) << row.name;
    }
}

TEST(SrgbColorimetry, ChromaticityIsTheEmittedD65ValueWorkedOutByHand)
{
    const TSrgbColorimetry colorimetry;
    for (const ColourRow& row : SrgbColours) {
        const auto uv = colorimetry.Chromaticity(row.color);
        ASSERT_TRUE(uv) << row.name;
        EXPECT_NEAR(uv->u, row.uv.u, 1e-5) << row.name;
        EXPECT_NEAR(uv->v, row.uv.v, 1e-5) << row.name;
    }
}

TEST(SrgbColorimetry, ANominalAndAMeasuredColourWorkedOutByHand)
{
    // " yellow-green" and the example measurement 140, 245, 60: CIEDE2000 of the two CIELAB values
    // above, and the distance between their u'v'.
    const TSrgbColorimetry colorimetry;
    const TColor nominal = RGB(150, 255, 50), measured = RGB(140, 245, 60);
    EXPECT_NEAR(DeltaE00(colorimetry.Lab(nominal), colorimetry.Lab(measured)), 2.5436, 1e-4);

    const auto nominalUv = colorimetry.Chromaticity(nominal), measuredUv = colorimetry.Chromaticity(measured);
    ASSERT_TRUE(nominalUv && measuredUv);
    EXPECT_NEAR(DeltaUV(*nominalUv, *measuredUv), 0.002522, 1e-6);
}

TEST(SrgbColorimetry, GreysLieOnTheD65WhitePointAndBlackHasNoChromaticity)
{
    const TSrgbColorimetry colorimetry;
    for (const TColor grey : {RGB(255, 255, 255), RGB(200, 200, 200), RGB(1, 1, 1)}) {
        const auto uv = colorimetry.Chromaticity(grey);
        ASSERT_TRUE(uv) << std::hex << grey;
        EXPECT_NEAR(uv->u, 0.19783, 1e-5) << std::hex << grey; // D65: x 0.3127, y 0.3290
        EXPECT_NEAR(uv->v, 0.46832, 1e-5) << std::hex << grey;
    }
    EXPECT_FALSE(colorimetry.Chromaticity(RGB(0, 0, 0)));
    EXPECT_DOUBLE_EQ(DeltaE00(colorimetry.Lab(RGB(150, 50, 255)), colorimetry.Lab(RGB(150, 50, 255))), 0.0);
}

} // namespace
