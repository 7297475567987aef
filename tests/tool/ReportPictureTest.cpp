// The report's picture: its size, and each patch in the nominal and the measured colour.
#include "tools/vastrel-tool/ReportPicture.h"

#include "picture/GradationLevels.h"

#include <gtest/gtest.h>

namespace {

const std::string DataDir = VASTREL_DATA_DIR;

QRgb ColorAt(const QImage& image, const QPoint& point) { return image.pixel(point) & 0xFFFFFF; }
QRgb ToQRgb(TColor color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)) & 0xFFFFFF; }

TEST(DrawReportPicture, PatchesShowTheNominalAndTheMeasuredColour)
{
    const TSrgbColorimetry colorimetry;
    const std::vector<TColorShift> shifts = MeasureColorShifts(DataDir + "/samples/va.ini", colorimetry);
    const QImage picture = DrawReportPicture(shifts, "va.ini");
    ASSERT_EQ(picture.size(), ReportLayout::ImageSize());
    for (const TColorShift& shift : shifts) {
        const QRect nominal = ReportLayout::NominalHalf(shift.PairIndex, shift.AngleIndex);
        const QRect measured = ReportLayout::MeasuredHalf(shift.PairIndex, shift.AngleIndex);
        for (const QPoint& point : {nominal.center(), nominal.topLeft(), nominal.bottomRight()})
            EXPECT_EQ(ColorAt(picture, point), ToQRgb(shift.Nominal)) << shift.PairIndex << " " << shift.AngleIndex;
        for (const QPoint& point : {measured.center(), measured.topLeft(), measured.bottomRight()})
            EXPECT_EQ(ColorAt(picture, point), ToQRgb(shift.Measured)) << shift.PairIndex << " " << shift.AngleIndex;
    }
}

TEST(DrawReportPicture, ThePlotDrawsEachPairInItsNominalColour)
{
    const TSrgbColorimetry colorimetry;
    const QImage picture = DrawReportPicture(MeasureColorShifts(DataDir + "/Vastrel.ini", colorimetry), "Vastrel.ini");
    const QRect chart = ReportLayout::Chart();
    ASSERT_TRUE(picture.rect().contains(chart));
    for (int pair = 0; pair < PairCount; ++pair) {
        const QRgb wanted = ToQRgb(ColorPairs[static_cast<std::size_t>(pair)].Nominal);
        int found = 0;
        for (int y = chart.top(); y <= chart.bottom(); ++y)
            for (int x = chart.left(); x <= chart.right(); ++x) found += ColorAt(picture, QPoint(x, y)) == wanted;
        EXPECT_GT(found, 100) << PairLabel(pair);
    }
}

} // namespace
