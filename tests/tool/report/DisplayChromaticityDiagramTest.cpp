// The diagram of the display's measured chromaticities: a path per patch over the angles.
#include "tools/vastrel-tool/report/DisplayChromaticityDiagram.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TAngleFigures At(int degrees, double u)
{
    TAngleFigures figures{.Degrees = degrees};
    figures.PrimaryUv = {TUcsChromaticity{u, 0.5}, std::nullopt, TUcsChromaticity{0.17, 0.16}};
    figures.WhiteUv = TUcsChromaticity{0.2, 0.47};
    return figures;
}

TEST(DisplayChromaticityDiagram, APathPerPatchOverTheAnglesWithAGapWhereNotMeasured)
{
    const std::vector<TAngleFigures> angles{At(0, 0.45), At(30, 0.44), At(60, 0.43)};
    const TChart chart = DisplayChromaticityChart(angles);
    EXPECT_EQ(chart.Title, "u\u2032v\u2032 as measured, 0\u00B0 to 60\u00B0");
    ASSERT_EQ(chart.Series.size(), 5u);
    EXPECT_EQ(chart.Series[0].Name, "red");
    ASSERT_EQ(chart.Series[0].Points.size(), 3u);
    EXPECT_DOUBLE_EQ(chart.Series[0].Points[2]->X, 0.43);
    EXPECT_EQ(chart.Series[1].Name, "green");
    for (const auto& point : chart.Series[1].Points) EXPECT_FALSE(point);
    EXPECT_EQ(chart.Series[3].Name, "white");
    EXPECT_EQ(chart.Series[4].Name, "at 0\u00B0");
    EXPECT_EQ(chart.Series[4].Points.size(), 4u);

}

TEST(DisplayChromaticityDiagram, NoPictureWhereNoChromaticityWasMeasured)
{
    TAngleFigures yAlone{.Degrees = 0};
    yAlone.White = 100;
    EXPECT_FALSE(AnyChromaticityMeasured({yAlone}));
    EXPECT_TRUE(AnyChromaticityMeasured({At(0, 0.45), At(10, 0.44)}));
}

} // namespace
