// Stand-ins for the report's drawings of several files until they are drawn for real.
#pragma once

#include "tools/vastrel-tool/ReportedFile.h"
#include "vcl/Graphics.h"

#include <vector>

TBitmap DrawReportPicture(const std::vector<TReportedFile>& files);
TBitmap DrawDeltaChart(const std::vector<TReportedFile>& files);
TBitmap DrawChromaticityDiagram(const std::vector<TReportedFile>& files);
