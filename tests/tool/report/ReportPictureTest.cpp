// The report's picture: its size, each patch in the nominal and the measured colour, the chart's
// line for each pair, a missing colour hatched and left out of its line, an angle not measured an
// empty frame and a gap; with several files a grid for each and one chart whose lines and legend
// tell the files apart.
#include "tools/vastrel-tool/report/ReportPicture.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/report/ReportSeries.h"
#include "tools/vastrel-tool/report/ChartPicture.h"

#include <gtest/gtest.h>

namespace {

const std::string DataDir = VASTREL_DATA_DIR;

std::vector<TColorShift> SampleShifts()
{
    const TSrgbColorimetry colorimetry;
    return MeasureColorShifts(DataDir + "/samples/va.ini", colorimetry);
}

// The two sample panels, then the default file: the files told apart as the command line names them.
std::vector<TReportedFile> SampleFiles(int count)
{
    const TSrgbColorimetry colorimetry;
    const std::vector<std::string> names = {"samples/ips.ini", "samples/va.ini", "Vastrel.ini"};
    std::vector<TReportedFile> files;
    for (int file = 0; file < count; ++file) {
        const std::string& name = names[static_cast<std::size_t>(file)];
        files.push_back({.Name = "data/" + name, .Shifts = MeasureColorShifts(DataDir + "/" + name, colorimetry)});
    }
    return files;
}

std::vector<TReportedFile> Alone(const std::vector<TColorShift>& shifts)
{
    return {{.Name = "va.ini", .Shifts = shifts}};
}

// The rectangle's centre and its four corner pixels.
std::vector<TPoint> Probes(const TRect& area)
{
    return {{(area.Left + area.Right) / 2, (area.Top + area.Bottom) / 2}, {area.Left, area.Top}, {area.Right - 1, area.Top},
            {area.Left, area.Bottom - 1}, {area.Right - 1, area.Bottom - 1}};
}

int Count(const TBitmap& bitmap, const TRect& area, TColor colour)
{
    int found = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x) found += bitmap.Pixel(x, y) == colour;
    return found;
}

TEST(DrawReportPicture, PatchesShowTheNominalAndTheMeasuredColour)
{
    const std::vector<TColorShift> shifts = SampleShifts();
    const TBitmap picture = DrawReportPicture(Alone(shifts), DefaultVerdictLimits);
    ASSERT_EQ(picture.Width(), ReportLayout::ImageSize().Width);
    ASSERT_EQ(picture.Height(), ReportLayout::ImageSize().Height);
    for (const TColorShift& shift : shifts) {
        for (const TPoint& point : Probes(ReportLayout::NominalHalf(shift.PairIndex, shift.AngleIndex)))
            EXPECT_EQ(picture.Pixel(point.X, point.Y), shift.Nominal) << shift.PairIndex << " " << shift.AngleIndex;
        for (const TPoint& point : Probes(ReportLayout::MeasuredHalf(shift.PairIndex, shift.AngleIndex)))
            EXPECT_EQ(picture.Pixel(point.X, point.Y), shift.Measured) << shift.PairIndex << " " << shift.AngleIndex;
    }
}

TEST(DrawReportPicture, TheChartDrawsEachPairInItsNominalColour)
{
    const TSrgbColorimetry colorimetry;
    const TBitmap picture = DrawReportPicture({{.Name = "Vastrel.ini", .Shifts = MeasureColorShifts(DataDir + "/Vastrel.ini", colorimetry)}}, DefaultVerdictLimits);
    const TRect chart = ReportLayout::Chart();
    ASSERT_LE(chart.Right, picture.Width());
    ASSERT_LE(chart.Bottom, picture.Height());
    for (int pair = 0; pair < PairCount; ++pair)
        EXPECT_GT(Count(picture, chart, ColorPairs[static_cast<std::size_t>(pair)].Nominal), 100) << PairLabel(pair);
}

TEST(ReportChart, HasOneSeriesPerPairWithAPointPerAngleAndTheLimitLast)
{
    const std::vector<TColorShift> shifts = SampleShifts();
    const TChart chart = ReportChart(Alone(shifts), DefaultVerdictLimits);
    ASSERT_EQ(chart.Series.size(), std::size_t{PairCount + 1});
    const TChartSeries& limit = chart.Series.back();
    EXPECT_EQ(limit.LineStyle, TPenStyle::psDash);
    ASSERT_EQ(limit.Points.size(), std::size_t{2});
    EXPECT_EQ(limit.Points.front()->Y, DefaultVerdictLimits.DeltaE00);
    EXPECT_EQ(limit.Points.back()->Y, DefaultVerdictLimits.DeltaE00);
    for (const TColorShift& shift : shifts) {
        const auto& point = chart.Series[static_cast<std::size_t>(shift.PairIndex)].Points[static_cast<std::size_t>(shift.AngleIndex)];
        ASSERT_TRUE(point.has_value()) << shift.PairIndex << " " << shift.AngleIndex;
        EXPECT_EQ(point->X, AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)]);
        EXPECT_EQ(point->Y, shift.DeltaE00);
    }
}

// Cyan-blue at 30 degrees missing: its patch hatched, its label saying so, and no line through it.
TEST(DrawReportPicture, AMissingColourIsHatchedAndAGapInItsLine)
{
    constexpr int Pair = 2;
    constexpr int Angle = 3;
    std::vector<TColorShift> shifts = SampleShifts();
    const TBitmap whole = DrawReportPicture(Alone(shifts), DefaultVerdictLimits);
    for (TColorShift& shift : shifts)
        if (shift.PairIndex == Pair && shift.AngleIndex == Angle) shift.Missing = true;
    const TBitmap broken = DrawReportPicture(Alone(shifts), DefaultVerdictLimits);

    const TRect measured = ReportLayout::MeasuredHalf(Pair, Angle);
    EXPECT_GT(Count(broken, measured, RGB(150, 150, 150)), 20) << "hatched";
    EXPECT_NE(Count(broken, ReportLayout::DeltaLabel(Pair, Angle), clBlack), Count(whole, ReportLayout::DeltaLabel(Pair, Angle), clBlack))
        << "the label reads otherwise";

    const TChart chart = ReportChart(Alone(shifts), DefaultVerdictLimits);
    EXPECT_FALSE(chart.Series[Pair].Points[Angle].has_value());
    TBitmap scratch(10, 10, clWhite);
    TCanvas canvas(scratch, [] {});
    const TChartLayout layout(canvas, chart, ReportLayout::Chart());
    // Between the neighbouring angles' marks, over every height the pair's line could take there.
    const TPoint before = layout.ToPixel(*chart.Series[Pair].Points[Angle - 1]);
    const TPoint after = layout.ToPixel(*chart.Series[Pair].Points[Angle + 1]);
    const TRect between{before.X + 6, layout.PlotArea.Top, after.X - 5, layout.PlotArea.Bottom};
    const TColor colour = ColorPairs[Pair].Nominal;
    EXPECT_GT(Count(whole, between, colour), 20) << "the line through the angle when it was measured";
    EXPECT_EQ(Count(broken, between, colour), 0) << "no line through the missing angle";
}

// A display measured every 20 degrees: at the angles between, the measured half is an empty dashed
// frame, never hatched and never the window's 200 200 200, reading "not measured", and a gap in
// the chart.
TEST(DrawReportPicture, AnAngleNotMeasuredIsAnEmptyFrameNeitherHatchedNorGrey)
{
    const TSrgbColorimetry colorimetry;
    const std::vector<TColorShift> shifts = MeasureColorShifts(std::string(VASTREL_TOOL_FIXTURES) + "/every_20_degrees.ini", colorimetry);
    std::vector<TColorShift> missing = shifts;
    for (TColorShift& shift : missing) shift.AngleUnmeasured = false; // the same colours, as if some keys of the angle stood
    const TBitmap picture = DrawReportPicture(Alone(shifts), DefaultVerdictLimits);
    const TBitmap hatched = DrawReportPicture(Alone(missing), DefaultVerdictLimits);
    const TChart chart = ReportChart(Alone(shifts), DefaultVerdictLimits);
    for (const TColorShift& shift : shifts) {
        const std::string name = PairLabel(shift.PairIndex) + " at " + std::to_string(AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)]);
        const TRect measured = ReportLayout::MeasuredHalf(shift.PairIndex, shift.AngleIndex);
        const TRect label = ReportLayout::DeltaLabel(shift.PairIndex, shift.AngleIndex);
        const bool gap = !chart.Series[static_cast<std::size_t>(shift.PairIndex)].Points[static_cast<std::size_t>(shift.AngleIndex)];
        EXPECT_EQ(gap, shift.AngleUnmeasured) << name;
        if (!shift.AngleUnmeasured) {
            EXPECT_EQ(picture.Pixel(measured.Left, measured.Top), shift.Measured) << name;
            continue;
        }
        EXPECT_EQ(Count(picture, measured, RGB(150, 150, 150)), 0) << name << ": not hatched";
        EXPECT_EQ(Count(picture, measured, RGB(200, 200, 200)), 0) << name << ": not the window's grey";
        EXPECT_GT(Count(picture, measured, RGB(110, 110, 110)), 40) << name << ": framed";
        EXPECT_EQ(picture.Pixel((measured.Left + measured.Right) / 2, (measured.Top + measured.Bottom) / 2), clWhite) << name << ": empty";
        EXPECT_GT(Count(hatched, measured, RGB(150, 150, 150)), 20) << name << ": a missing value, by contrast, hatched";
        EXPECT_NE(Count(picture, label, clBlack), Count(hatched, label, clBlack)) << name << ": a label of its own";
    }
}

TEST(DrawReportPicture, EachFileHasItsGridOneAboveTheOther)
{
    for (const int count : {2, 3}) {
        const std::vector<TReportedFile> files = SampleFiles(count);
        const TBitmap picture = DrawReportPicture(files, DefaultVerdictLimits);
        ASSERT_EQ(picture.Width(), ReportLayout::ImageSize(count).Width);
        ASSERT_EQ(picture.Height(), ReportLayout::ImageSize(count).Height);
        EXPECT_GT(ReportLayout::NominalHalf(0, 0, 1).Top, ReportLayout::DeltaLabel(PairCount - 1, 0, 0).Bottom);
        EXPECT_GT(ReportLayout::Chart(count).Top, ReportLayout::DeltaLabel(PairCount - 1, 0, count - 1).Bottom);
        for (int file = 0; file < count; ++file)
            for (const TColorShift& shift : files[static_cast<std::size_t>(file)].Shifts) {
                const TRect measured = ReportLayout::MeasuredHalf(shift.PairIndex, shift.AngleIndex, file);
                for (const TPoint& point : Probes(measured))
                    EXPECT_EQ(picture.Pixel(point.X, point.Y), shift.Measured)
                        << count << " files, file " << file << " pair " << shift.PairIndex << " angle " << shift.AngleIndex;
            }
    }
}

// One series per file and pair, each file in a line style of its own, then a key per pair and per
// file; the series themselves stay out of the legend.
TEST(ReportChart, TellsTheFilesApartByLineStyleAndExplainsItInTheLegend)
{
    const std::vector<TReportedFile> files = SampleFiles(3);
    const TChart chart = ReportChart(files, DefaultVerdictLimits);
    ASSERT_EQ(chart.Series.size(), std::size_t{3 * PairCount + PairCount + 3 + 1}) << "and the limit";
    const TPenStyle styles[] = {TPenStyle::psSolid, TPenStyle::psDash, TPenStyle::psDot};
    for (std::size_t file = 0; file < 3; ++file)
        for (int pair = 0; pair < PairCount; ++pair) {
            const TChartSeries& series = chart.Series[file * PairCount + static_cast<std::size_t>(pair)];
            EXPECT_EQ(series.LineStyle, styles[file]) << series.Name;
            EXPECT_EQ(series.Color, ColorPairs[static_cast<std::size_t>(pair)].Nominal) << series.Name;
            EXPECT_FALSE(series.InLegend) << series.Name;
            EXPECT_EQ(series.Points.size(), std::size_t{AngleCount}) << series.Name;
        }
    const std::vector<std::string> keys = {"yellow-green", "green-cian", "cian-blue", "blue-purple", "purple-red", "red-yellow",
                                           "ips.ini",      "va.ini",     "Vastrel.ini"};
    for (std::size_t key = 0; key < keys.size(); ++key) {
        const TChartSeries& series = chart.Series[3 * PairCount + key];
        EXPECT_EQ(series.Name, keys[key]);
        EXPECT_TRUE(series.InLegend) << keys[key];
        EXPECT_TRUE(series.Points.empty()) << keys[key];
    }
    EXPECT_EQ(chart.Series[3 * PairCount + PairCount + 2].LineStyle, TPenStyle::psDot) << "the third file's key in its style";
}

TEST(FileLabels, NameEachFileWithoutItsFoldersUnlessTwoWouldReadAlike)
{
    const struct {
        const char* name;
        std::vector<std::string> given, labels;
    } rows[] = {
        {"one file", {"data/samples/va.ini"}, {"va.ini"}},
        {"names apart", {"a/ips.ini", "b/va.ini", "c.ini"}, {"ips.ini", "va.ini", "c.ini"}},
        {"the same name in two folders", {"before/Vastrel.ini", "after/Vastrel.ini"}, {"before/Vastrel.ini", "after/Vastrel.ini"}},
        {"only the folders that tell them apart", {"/home/ann/tests/a/Vastrel.ini", "/home/ann/tests/b/Vastrel.ini", "c.ini"},
         {"a/Vastrel.ini", "b/Vastrel.ini", "c.ini"}},
        {"the same file twice", {"va.ini", "va.ini"}, {"va.ini", "va.ini"}},
    };
    for (const auto& row : rows) {
        std::vector<TReportedFile> files;
        for (const std::string& name : row.given) files.push_back({.Name = name, .Shifts = {}});
        EXPECT_EQ(FileLabels(files), row.labels) << row.name;
    }
}

// The page's charts, drawn at twice the size they are shown: the text at least 12 CSS pixels high,
// the limit's dashed line across the plot at its height.
TEST(PageCharts, AreDrawnAtTheirShownSizeWithTwelvePixelTextAndTheLimitLine)
{
    const std::vector<TReportedFile> files = SampleFiles(2);
    for (const TChart& chart : {ColorShiftChart(files, DefaultVerdictLimits), WhiteLossChart(files, DefaultVerdictLimits)}) {
        const TBitmap picture = DrawChartPicture(chart, PageChartPicture);
        const int ratio = PageChartPicture.PixelRatio;
        ASSERT_EQ(picture.Width(), PageChartPicture.Size.Width * ratio) << chart.Title;
        ASSERT_EQ(picture.Height(), PageChartPicture.Size.Height * ratio) << chart.Title;

        TBitmap scratch(10, 10, clWhite);
        TCanvas canvas(scratch, [] {}, 96.0 * ratio);
        canvas.Font = {.Name = chart.FontName, .Size = chart.FontSize, .PixelHeight = 0, .Bold = false, .Color = clBlack};
        EXPECT_GE(canvas.FontPixelSize(), 12 * ratio) << chart.Title;

        const TChartLayout layout(canvas, chart, ChartPictureBounds(PageChartPicture));
        const TChartSeries& limit = chart.Series.back();
        const int y = layout.ToPixel(*limit.Points.front()).Y;
        int red = 0;
        for (int x = layout.PlotArea.Left; x < layout.PlotArea.Right; ++x)
            for (int dy = -ratio; dy <= ratio; ++dy) red += picture.Pixel(x, y + dy) == limit.Color;
        EXPECT_GT(red, layout.PlotArea.Width() / 3) << chart.Title << ": dashed, so a good part of the width";
    }
}

TEST(WhiteLossChart, HasOneSeriesPerFileOfTheWhitesLoss)
{
    const std::vector<TReportedFile> files = SampleFiles(2);
    const TChart chart = WhiteLossChart(files, DefaultVerdictLimits);
    ASSERT_EQ(chart.Series.size(), files.size() + 1);
    for (std::size_t file = 0; file < files.size(); ++file)
        for (const TColorShift& shift : files[file].Shifts) {
            const auto& point = chart.Series[file].Points[static_cast<std::size_t>(shift.AngleIndex)];
            ASSERT_EQ(point.has_value(), shift.WhiteLossPercent.has_value());
            if (point) EXPECT_EQ(point->Y, *shift.WhiteLossPercent);
        }
}

} // namespace
