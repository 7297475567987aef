#include "tools/vastrel-tool/report/PageContent.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/ToolFiles.h"
#include "tools/vastrel-tool/cli/Windows1252.h"
#include "tools/vastrel-tool/render/PictureRender.h"
#include "tools/vastrel-tool/report/ChartPicture.h"
#include "tools/vastrel-tool/report/ChromaticityDiagram.h"
#include "tools/vastrel-tool/report/DisplayChromaticityDiagram.h"
#include "tools/vastrel-tool/report/ReportPicture.h"
#include "tools/vastrel-tool/report/ReportSeries.h"
#include "vcl/PngEncoder.h"

#include <ctime>

namespace {

// In UTC, so that the page says the same wherever it is made.
std::string Today()
{
    const std::time_t now = std::time(nullptr);
    char date[16] = "";
    if (const std::tm* utc = std::gmtime(&now)) std::strftime(date, sizeof date, "%Y-%m-%d", utc);
    return date;
}

// At the first and the widest angle measured, or the one angle measured.
std::vector<TWindowPicture> WindowPictures(const TReportedFile& file, int pair)
{
    std::vector<int> angles = MeasuredAngles(file.Shifts);
    if (angles.size() > 2) angles.erase(angles.begin() + 1, angles.end() - 1);
    std::vector<TWindowPicture> pictures;
    for (const int angle : angles)
        pictures.push_back({AngleDegrees[static_cast<std::size_t>(angle)], EncodePng(RenderPicture(DefaultPictureSize, {pair, angle, file.Name}))});
    return pictures;
}

} // namespace

std::string FileTextAsUtf8(const std::string& bytes)
{
    return IsUtf8(bytes) ? bytes : Utf8FromWindows1252(bytes);
}

TReportPageContent GatherPageContent(const TReport& report)
{
    const std::vector<TReportedFile>& files = report.Files;
    const TVerdictLimits& limits = report.Limits;
    const TSrgbColorimetry colorimetry;
    TReportPageContent content{.Files = {}, .Limits = limits, .WindowPair = 0,
                               .ShiftChart = PageChart(ColorShiftChart(files, limits), PageChartPicture),
                               .LossChart = PageChart(WhiteLossChart(files, limits), PageChartPicture),
                               .Chromaticity = PageChart(ChromaticityChart(files, colorimetry), PageDiagramPicture),
                               .Figures = report.Figures,
                               .FiguresDiagram = AnyChromaticityMeasured(report.Figures)
                                                     ? PageChart(DisplayChromaticityChart(report.Figures), PageDiagramPicture)
                                                     : TPageChart{},
                               .Date = Today(), .Version = VASTREL_VERSION};
    const std::vector<std::string> labels = FileLabels(files);
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::string text;
        ReadText(files[i].Name, text);
        content.Files.push_back({files[i], labels[i], ReadProvenance(FileTextAsUtf8(text)), WindowPictures(files[i], content.WindowPair)});
    }
    return content;
}
