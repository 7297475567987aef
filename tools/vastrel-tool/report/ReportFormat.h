// How the report's text forms write numbers and colours, alike on every platform: printf formats
// in the C locale, never the user's.
#pragma once

#include "tools/vastrel-tool/cli/Wording.h"
#include "tools/vastrel-tool/report/ReportedFile.h"
#include "vcl/Types.h"

#include <cstdio>
#include <optional>
#include <string>

// The three channels through a format that takes three ints: "%3d %3d %3d".
std::string ChannelTexts(TColor color, const char* format);

// "#96ff32", as HTML and style sheets write a colour.
std::string HexColor(TColor color);

// The limits as the verdicts and the summary name them.
std::string DeltaE00Limit(double limit);
std::string DeltaUVLimit(double limit);
std::string WhiteLossLimit(double percent); // "50 %"
// A white loss in per cent, one decimal: "12.5".
std::string WhiteLossText(double percent);

// A CSV cell as RFC 4180 writes it: in double quotes, with quotes doubled, where it holds a comma,
// a quote or a line break; as it is otherwise.
std::string CsvField(const std::string& text);

// For a file not measured at every angle, which angles its verdicts rest on, led by its name:
// "a.ini: measured at 0, 20, 40 and 60 degrees only; its verdicts pass over the other angles.", or
// that it has none for want of 0 degrees.
std::string MeasuredAnglesNote(const TReportedFile& file);
