// How the report's pictures tell pairs and files apart: each pair in its nominal colour, each file
// in a line style and mark of its own, and a legend that explains both.
#pragma once

#include "tools/vastrel-tool/report/ReportedFile.h"
#include "vcl/Chart.h"

#include <string>
#include <vector>

// What the pictures and the page call each file: its own name without the folder, or where two
// files would read alike, as many of the last folders as tell them apart ("before/Vastrel.ini"):
// never more of a path than that, which could tell whose machine it came from.
std::vector<std::string> FileLabels(const std::vector<TReportedFile>& files);

// A series without points for the pair of the file: the pair's colour in the file's line style and
// mark. With one file it is named after the pair and stands in the legend; with several the
// legend's keys explain it instead.
TChartSeries PairSeries(const std::vector<TReportedFile>& files, int fileIndex, int pairIndex);

// The file's own line and mark in dark grey, named after it: for what the files have once, not
// per pair.
TChartSeries FileSeries(const std::vector<TReportedFile>& files, int fileIndex);

// The limit as a thin dashed line across the angles, named after it.
TChartSeries LimitLine(const std::string& name, double limit);

// With several files, a key per pair (its colour) and a key per file (its line and mark in grey);
// none with one file.
std::vector<TChartSeries> LegendKeys(const std::vector<TReportedFile>& files);
