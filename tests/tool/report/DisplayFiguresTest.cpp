// The display's figures from readings of a display made from known numbers (tool/ModelDisplay.h):
// its gamma, peaks and black, a panel that only dims with the angle and one whose white shifts.
#include "tools/vastrel-tool/report/DisplayFigures.h"

#include "tools/vastrel-tool/report/AnglePatches.h"
#include "tools/vastrel-tool/report/DisplayPatches.h"

#include "tool/ModelDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using TAngleText = std::pair<int, std::string>;

std::vector<TReadingsFile> Read(const std::vector<TAngleText>& texts)
{
    std::vector<TReadingsFile> files;
    for (const auto& [degrees, text] : texts) {
        TDisplayPatchesResult read = DisplayPatchesFrom(text);
        EXPECT_TRUE(read.Patches) << read.Error;
        files.push_back({degrees, std::to_string(degrees) + ".ti3", *read.Patches});
    }
    return files;
}

std::vector<TAngleFigures> Figures(const std::vector<TAngleText>& texts)
{
    const TAnglePatchesResult angles = PatchesByAngle(Read(texts));
    EXPECT_EQ(angles.Error, "");
    return DisplayFiguresOf(angles.Angles);
}

// CIE 1976 UCS, stated here apart from the code under test.
TUcsChromaticity Ucs(const std::array<double, 3>& xyz)
{
    const double d = xyz[0] + 15 * xyz[1] + 3 * xyz[2];
    return {4 * xyz[0] / d, 9 * xyz[1] / d};
}

constexpr std::array<double, 3> Straight{1, 1, 1};
constexpr std::array<int, 3> WhitePatch{255, 255, 255};
constexpr std::array<int, 3> GreyPatch{128, 128, 128};
// %.6g in the readings leaves this much of the model's numbers.
constexpr double Printing = 1e-5;

void ExpectUv(const std::optional<TUcsChromaticity>& measured, const TUcsChromaticity& wanted, const std::string& what)
{
    ASSERT_TRUE(measured) << what;
    EXPECT_NEAR(measured->u, wanted.u, Printing) << what;
    EXPECT_NEAR(measured->v, wanted.v, Printing) << what;
}

struct GammaRow {
    double gamma;
    std::array<double, 3> powers; // the angle's: each channel's gamma is the model's times its power
};

TEST(DisplayFigures, EachChannelsGammaIsTheModelsExponent)
{
    const std::vector<GammaRow> rows{{2.2, Straight}, {2.2, {1.16, 0.92, 1.22}}, {1.8, Straight}, {2.4, {0.8, 1.0, 1.3}}};
    for (const GammaRow& row : rows) {
        TModelDisplay display;
        display.Gamma = row.gamma;
        const std::vector<TAngleFigures> figures = Figures({{0, display.MeasuredTi3(row.powers)}});
        ASSERT_EQ(figures.size(), 1u);
        for (std::size_t c = 0; c < 3; ++c) {
            ASSERT_TRUE(figures[0].ChannelGamma[c]) << row.gamma << " channel " << c;
            EXPECT_NEAR(*figures[0].ChannelGamma[c], row.gamma * row.powers[c], 1e-3) << row.gamma << " channel " << c;
        }
    }
}

TEST(DisplayFigures, WhiteIsThePatchOrThePrimariesLessTwiceBlack)
{
    const TModelDisplay display;
    const double white = display.Black + display.Peak[0] + display.Peak[1] + display.Peak[2];
    const TUcsChromaticity whiteUv = Ucs(display.Xyz(WhitePatch, Straight));
    for (const bool withWhitePatch : {true, false}) {
        const std::string what = withWhitePatch ? "white patch" : "from the primaries";
        const std::vector<std::array<int, 3>> further =
            withWhitePatch ? std::vector<std::array<int, 3>>{WhitePatch, GreyPatch} : std::vector<std::array<int, 3>>{};
        const TAngleFigures figures = Figures({{0, display.MeasuredTi3(Straight, further)}}).at(0);
        EXPECT_EQ(figures.WhiteFromPrimaries, !withWhitePatch) << what;
        EXPECT_NEAR(*figures.White, white, white * Printing) << what;
        EXPECT_NEAR(*figures.Black, display.Black, Printing) << what;
        EXPECT_NEAR(*figures.Contrast, white / display.Black, white / display.Black * Printing) << what;
        ExpectUv(figures.WhiteUv, whiteUv, what);
        for (std::size_t c = 0; c < 3; ++c) {
            std::array<int, 3> primary{};
            primary[c] = 255;
            ExpectUv(figures.PrimaryUv[c], Ucs(display.Xyz(primary, Straight)), what + " primary " + std::to_string(c));
        }
        // The grey patch's luminance above black is white's times (128/255)^gamma: the panel's own gamma.
        EXPECT_EQ(figures.GreyGamma.has_value(), withWhitePatch) << what;
        if (figures.GreyGamma) EXPECT_NEAR(*figures.GreyGamma, display.Gamma, 1e-3);
        EXPECT_NEAR(*figures.WhiteLossPercent, 0, 1e-12) << what;
        EXPECT_NEAR(*figures.WhiteShiftUv, 0, 1e-12) << what;
    }
}

TEST(DisplayFigures, APanelThatOnlyDimsLosesWhiteAndKeepsEverythingElse)
{
    const std::vector<std::pair<int, double>> dims{{0, 1.0}, {40, 0.6}, {70, 0.25}};
    std::vector<TAngleText> texts;
    for (const auto& [degrees, dim] : dims) {
        TModelDisplay display;
        display.Dim = dim;
        texts.emplace_back(degrees, display.MeasuredTi3(Straight, {WhitePatch, GreyPatch}));
    }
    const std::vector<TAngleFigures> figures = Figures(texts);
    ASSERT_EQ(figures.size(), dims.size());
    const TAngleFigures& straightOn = figures[0];
    for (std::size_t a = 0; a < dims.size(); ++a) {
        const TAngleFigures& at = figures[a];
        const double dim = dims[a].second;
        EXPECT_EQ(at.Degrees, dims[a].first);
        EXPECT_NEAR(*at.WhiteLossPercent, 100 * (1 - dim), 1e-3) << at.Degrees;
        EXPECT_NEAR(*at.BlackRise, dim, 1e-4) << at.Degrees;
        EXPECT_NEAR(*at.Contrast, *straightOn.Contrast, *straightOn.Contrast * 1e-4) << at.Degrees;
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_NEAR(*at.ChannelGamma[c], *straightOn.ChannelGamma[c], 1e-3) << at.Degrees;
            EXPECT_NEAR(at.PrimaryUv[c]->u, straightOn.PrimaryUv[c]->u, Printing) << at.Degrees;
            EXPECT_NEAR(at.PrimaryUv[c]->v, straightOn.PrimaryUv[c]->v, Printing) << at.Degrees;
        }
        EXPECT_NEAR(*at.GreyGamma, *straightOn.GreyGamma, 1e-3) << at.Degrees;
        EXPECT_NEAR(*at.WhiteShiftUv, 0, Printing) << at.Degrees;
    }
}

TEST(DisplayFigures, APanelWhoseChannelsDimUnequallyShiftsItsWhite)
{
    TModelDisplay straightOn;
    TModelDisplay at50;
    at50.ChannelDim = {0.7, 0.95, 1.4};
    const std::vector<TAngleFigures> figures =
        Figures({{50, at50.MeasuredTi3(Straight, {WhitePatch})}, {0, straightOn.MeasuredTi3(Straight, {WhitePatch})}});
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].Degrees, 0);
    const TUcsChromaticity before = Ucs(straightOn.Xyz(WhitePatch, Straight));
    const TUcsChromaticity after = Ucs(at50.Xyz(WhitePatch, Straight));
    const double shift = std::hypot(after.u - before.u, after.v - before.v);
    ASSERT_GT(shift, 0.01); // a shift the report's default limit would see
    ExpectUv(figures[1].WhiteUv, after, "white at 50");
    EXPECT_NEAR(*figures[1].WhiteShiftUv, shift, 2 * Printing);
    const double whiteAt50 = at50.Xyz(WhitePatch, Straight)[1];
    EXPECT_NEAR(*figures[1].WhiteLossPercent, 100 * (1 - whiteAt50 / straightOn.Xyz(WhitePatch, Straight)[1]), 1e-3);
    EXPECT_NEAR(*figures[1].BlackRise, 1, 1e-9);
}

TEST(DisplayFigures, RepeatsOfAnAngleAreAveragedPatchByPatch)
{
    TModelDisplay straightOn, brighter, dimmer, mean;
    brighter.Dim = 0.8;
    dimmer.Dim = 0.6;
    mean.Dim = 0.7;
    const auto ti3 = [](const TModelDisplay& display) { return display.MeasuredTi3(Straight, {WhitePatch}); };
    const std::vector<TAngleFigures> averaged = Figures({{0, ti3(straightOn)}, {30, ti3(brighter)}, {30, ti3(dimmer)}});
    const std::vector<TAngleFigures> single = Figures({{0, ti3(straightOn)}, {30, ti3(mean)}});
    ASSERT_EQ(averaged.size(), 2u);
    EXPECT_EQ(averaged[1].Source, "30.ti3 + 30.ti3");
    EXPECT_NEAR(*averaged[1].WhiteLossPercent, 30, 1e-3);
    EXPECT_NEAR(*averaged[1].White, *single[1].White, 1e-4);
    EXPECT_NEAR(*averaged[1].Black, *single[1].Black, 1e-6);
    EXPECT_NEAR(averaged[1].WhiteUv->u, single[1].WhiteUv->u, Printing);
}

TEST(DisplayFigures, RepeatsOnDifferentScalesAreNotAveraged)
{
    const TModelDisplay display;
    std::vector<TReadingsFile> files = Read({{0, display.MeasuredTi3(Straight)}, {30, display.MeasuredTi3(Straight)},
                                             {30, display.MeasuredTi3(Straight, {}, "NORMALIZED_TO_Y_100 \"NO\"\n")}});
    const TAnglePatchesResult angles = PatchesByAngle(files);
    EXPECT_TRUE(angles.Angles.empty());
    EXPECT_EQ(angles.ErrorPath, "30.ti3");
    EXPECT_NE(angles.Error.find("cannot be averaged"), std::string::npos) << angles.Error;
}

struct AbsentRow {
    const char* name;
    std::vector<TAngleText> readings;
    // Which figures of the last angle stand; every other is checked absent.
    bool white, loss, contrast, gamma, uv;
};

TEST(DisplayFiguresNothingInvented, AFigureWhosePatchesWereNotMeasuredIsAbsent)
{
    TModelDisplay display;
    const std::string csv = display.Csv(Straight);
    const std::string ti3 = display.MeasuredTi3(Straight);
    std::string withoutBlack;
    for (std::size_t start = 0, end; start < csv.size(); start = end + 1) {
        end = csv.find('\n', start);
        const std::string line = csv.substr(start, end - start + 1);
        if (line.find(",0,") == std::string::npos) withoutBlack += line;
    }
    const std::vector<AbsentRow> rows{
        {"CSV: Y alone, no chromaticity", {{0, csv}, {20, csv}}, true, true, true, true, false},
        {"no black patch: no white from the primaries, no contrast, no gamma", {{0, withoutBlack}}, false, false, false, false, false},
        {"normalised to each file's own white: nothing compares across angles",
         {{0, ti3}, {20, display.MeasuredTi3(Straight, {}, "NORMALIZED_TO_Y_100 \"YES\"\n")}}, true, false, true, true, true},
        {"cd/m² against the file's own unit", {{0, ti3}, {20, display.MeasuredTi3(Straight, {}, "NORMALIZED_TO_Y_100 \"NO\"\n")}}, true,
         false, true, true, true},
        {"no 0 degrees to compare with", {{20, ti3}}, true, false, true, true, true},
    };
    for (const AbsentRow& row : rows) {
        const std::vector<TAngleFigures> figures = Figures(row.readings);
        ASSERT_FALSE(figures.empty()) << row.name;
        const TAngleFigures& last = figures.back();
        EXPECT_EQ(last.White.has_value(), row.white) << row.name;
        EXPECT_EQ(last.WhiteLossPercent.has_value(), row.loss) << row.name;
        EXPECT_EQ(last.BlackRise.has_value(), row.loss) << row.name;
        EXPECT_EQ(last.Contrast.has_value(), row.contrast) << row.name;
        for (const auto& gamma : last.ChannelGamma) EXPECT_EQ(gamma.has_value(), row.gamma) << row.name;
        for (const auto& uv : last.PrimaryUv) EXPECT_EQ(uv.has_value(), row.uv) << row.name;
        EXPECT_EQ(last.WhiteUv.has_value(), row.uv && row.white) << row.name;
        EXPECT_FALSE(last.GreyGamma) << row.name << ": no grey patch";
    }
}

} // namespace
