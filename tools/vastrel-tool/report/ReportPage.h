// The report as one web page that needs nothing else: the verdicts, the chart and the chromaticity
// diagram, every file's measured colours as cells of their exact colour, the window's picture, the
// numbers, and where they came from. Pictures are PNG data in data: addresses, the styles are in the
// page, and nothing is fetched from elsewhere.
#pragma once

#include "tools/vastrel-tool/report/ReportedFile.h"
#include "tools/vastrel-tool/report/ViewingAngleVerdict.h"
#include "vcl/Types.h"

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

// A chart drawn at the size it is shown.
struct TPageChart {
    TPng Png;
    TSize Size; // in CSS pixels
};

struct TPagedFile {
    TReportedFile File;
    std::string Label; // its name without the folder, or as given where two files would read alike
    std::vector<std::string> HeaderComments; // the measurement file's leading comment lines, without ';', in UTF-8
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
    std::string Date;    // YYYY-MM-DD
    std::string Version; // the tool's
};

void WriteReportPage(std::ostream& out, const TReportPageContent& content);

// The comment lines at the head of a measurement file, before its first section or key, with the
// ';' and one blank after it taken off, in UTF-8: the file's own bytes where they are UTF-8, else
// read as Windows-1252, the code page a Western Windows editor saves in.
std::vector<std::string> LeadingComments(const std::string& text);
