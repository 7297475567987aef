#include "tools/vastrel-tool/ReportDrawingStubs.h"

#include "tools/vastrel-tool/ReportPicture.h"

TBitmap DrawReportPicture(const std::vector<TReportedFile>& files)
{
    return DrawReportPicture(files.front().Shifts, files.front().Name);
}

TBitmap DrawDeltaChart(const std::vector<TReportedFile>& files)
{
    TBitmap chart(640, 360, clWhite);
    TCanvas canvas(chart, [] {});
    DrawChart(canvas, ReportChart(files.front().Shifts), TRect{0, 0, 640, 360});
    return chart;
}

TBitmap DrawChromaticityDiagram(const std::vector<TReportedFile>&)
{
    return TBitmap(480, 480, clWhite);
}
