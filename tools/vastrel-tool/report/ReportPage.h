// The report as one web page that needs nothing else: the verdicts, the chart and the chromaticity
// diagram, every file's measured colours as cells of their exact colour, the window's picture, the
// numbers, and where they came from. Pictures are PNG data in data: addresses, the styles are in the
// page, and nothing is fetched from elsewhere.
#pragma once

#include "tools/vastrel-tool/fill/FileProvenance.h"
#include "tools/vastrel-tool/report/ChartPicture.h"
#include "tools/vastrel-tool/report/DisplayFigures.h"
#include "tools/vastrel-tool/report/ReportedFile.h"
#include "tools/vastrel-tool/report/ViewingAngleVerdict.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using TPng = std::vector<std::uint8_t>;

// The program's window as it shows the page's pair at an angle.
struct TWindowPicture {
    int Degrees = 0;
    TPng Png;
};

struct TPagedFile {
    TReportedFile File;
    std::string Label; // its name without the folder, or as given where two files would read alike
    TProvenance Provenance; // the display's name, the notes and the other comment lines, in UTF-8
    // The window at the first and at the widest angle the file was measured at, 0 and 70 degrees for
    // a complete file; one where it was measured at one angle alone, none where at none.
    std::vector<TWindowPicture> Windows;
};

struct TReportPageContent {
    std::vector<TPagedFile> Files;
    TVerdictLimits Limits;
    int WindowPair = 0;   // the pair the window's pictures show
    TPageChart ShiftChart;
    TPageChart LossChart;
    TPageChart Chromaticity;
    std::vector<TAngleFigures> Figures; // from the readings given, if any
    TPageChart FiguresDiagram;          // their measured chromaticity; none where they hold none
    std::string Date;    // YYYY-MM-DD
    std::string Version; // the tool's
};

void WriteReportPage(std::ostream& out, const TReportPageContent& content);

// What a file heads its own parts of the page with: the display's name where the file gives one,
// else the file's label.
const std::string& FileHeading(const TPagedFile& file);
