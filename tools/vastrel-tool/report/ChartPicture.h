// A chart as the page shows it: drawn at the size it takes on the page, in CSS pixels, times the
// screen's pixel ratio, so that nothing is scaled down and its 9-point labels read as 12 CSS
// pixels, the page's own small print.
#pragma once

#include "vcl/Chart.h"
#include "vcl/Graphics.h"
#include "vcl/Types.h"

#include <cstdint>
#include <vector>

struct TChartPicture {
    TSize Size;         // in CSS pixels
    int PixelRatio = 1; // device pixels per CSS pixel
};

// Narrow enough for a phone's 390 CSS pixels less the page's margins; twice as many pixels for the
// sharp screens of phones and laptops.
constexpr TChartPicture PageChartPicture{{340, 260}, 2};
constexpr TChartPicture PageDiagramPicture{{340, 340}, 2};

// Where the chart lies in a picture of that size, in device pixels.
TRect ChartPictureBounds(const TChartPicture& picture);
// On white, the chart's lines and marks widened by the pixel ratio and its text at
// 96 times the pixel ratio pixels per inch.
TBitmap DrawChartPicture(TChart chart, const TChartPicture& picture);

// A chart drawn for the page, as PNG, with the size it is shown at.
struct TPageChart {
    std::vector<std::uint8_t> Png; // empty: no chart
    TSize Size;                    // in CSS pixels
};
// Needs the drawing application.
TPageChart PageChart(const TChart& chart, const TChartPicture& picture);
