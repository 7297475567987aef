// What the report's page shows beyond the numbers: each file's leading comments and the window's
// picture at the first and the widest angle it was measured at, the charts, the day and the tool's
// version.
#pragma once

#include "tools/vastrel-tool/report/ReportForms.h"
#include "tools/vastrel-tool/report/ReportPage.h"

#include <vector>

// A measurement file's text in UTF-8 for the page: its bytes where they are UTF-8 throughout, else
// read as Windows-1252, the code page a Western Windows editor saves in (a file is saved in one).
std::string FileTextAsUtf8(const std::string& bytes);

// Needs the drawing application. Each file's Name is the path it is read from.
TReportPageContent GatherPageContent(const TReport& report);
