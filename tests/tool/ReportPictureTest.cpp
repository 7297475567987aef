// The report's picture: its size, and each patch in the nominal and the measured colour.
#include "tools/vastrel-tool/ReportPicture.h"

#include "picture/GradationLevels.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

const std::string DataDir = VASTREL_DATA_DIR;

// The middle and the first and last pixels of the rectangle.
std::vector<std::pair<int, int>> Probes(const TRect& rect)
{
    return {{(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2}, {rect.Left, rect.Top}, {rect.Right - 1, rect.Bottom - 1}};
}

TEST(DrawReportPicture, PatchesShowTheNominalAndTheMeasuredColour)
{
    const TSrgbColorimetry colorimetry;
    const std::vector<TColorShift> shifts = MeasureColorShifts(DataDir + "/samples/va.ini", colorimetry);
    const TBitmap picture = DrawReportPicture(shifts, "va.ini");
    ASSERT_EQ(picture.Width(), ReportLayout::ImageBounds().Width());
    ASSERT_EQ(picture.Height(), ReportLayout::ImageBounds().Height());
    for (const TColorShift& shift : shifts) {
        for (const auto& [x, y] : Probes(ReportLayout::NominalHalf(shift.PairIndex, shift.AngleIndex)))
            EXPECT_EQ(picture.Pixel(x, y), shift.Nominal) << shift.PairIndex << " " << shift.AngleIndex;
        for (const auto& [x, y] : Probes(ReportLayout::MeasuredHalf(shift.PairIndex, shift.AngleIndex)))
            EXPECT_EQ(picture.Pixel(x, y), shift.Measured) << shift.PairIndex << " " << shift.AngleIndex;
    }
}

TEST(DrawReportPicture, ThePlotDrawsEachPairInItsNominalColour)
{
    const TSrgbColorimetry colorimetry;
    const TBitmap picture = DrawReportPicture(MeasureColorShifts(DataDir + "/Vastrel.ini", colorimetry), "Vastrel.ini");
    const TRect chart = ReportLayout::Chart();
    ASSERT_LE(chart.Right, picture.Width());
    ASSERT_LE(chart.Bottom, picture.Height());
    for (int pair = 0; pair < PairCount; ++pair) {
        const TColor wanted = ColorPairs[static_cast<std::size_t>(pair)].Nominal;
        int found = 0;
        for (int y = chart.Top; y < chart.Bottom; ++y)
            for (int x = chart.Left; x < chart.Right; ++x) found += picture.Pixel(x, y) == wanted;
        EXPECT_GT(found, 100) << PairLabel(pair);
    }
}

} // namespace
