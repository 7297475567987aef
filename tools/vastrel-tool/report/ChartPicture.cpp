#include "tools/vastrel-tool/report/ChartPicture.h"

#include "vcl/PngEncoder.h"

namespace {

constexpr int Margin = 6; // CSS pixels
constexpr double StandardPixelsPerInch = 96;

} // namespace

TRect ChartPictureBounds(const TChartPicture& picture)
{
    const int ratio = picture.PixelRatio;
    return {Margin * ratio, Margin * ratio, (picture.Size.Width - Margin) * ratio, (picture.Size.Height - Margin) * ratio};
}

TBitmap DrawChartPicture(TChart chart, const TChartPicture& picture)
{
    for (TChartSeries& series : chart.Series) {
        series.LineWidth *= picture.PixelRatio;
        series.MarkSize *= picture.PixelRatio;
    }
    TBitmap bitmap(picture.Size.Width * picture.PixelRatio, picture.Size.Height * picture.PixelRatio, clWhite);
    TCanvas canvas(bitmap, [] {}, StandardPixelsPerInch * picture.PixelRatio);
    DrawChart(canvas, chart, ChartPictureBounds(picture));
    return bitmap;
}

TPageChart PageChart(const TChart& chart, const TChartPicture& picture)
{
    return {EncodePng(DrawChartPicture(chart, picture)), picture.Size};
}
