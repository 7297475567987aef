#include "tools/vastrel-tool/report/ReportFormat.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"

std::string ChannelTexts(TColor color, const char* format)
{
    return Printed(format, int{GetRValue(color)}, int{GetGValue(color)}, int{GetBValue(color)});
}

std::string HexColor(TColor color)
{
    return ChannelTexts(color, "#%02x%02x%02x");
}

std::string DeltaE00Limit(double limit)
{
    return Printed("%.2f", limit);
}

std::string DeltaUVLimit(double limit)
{
    return Printed("%.4f", limit);
}

std::string WhiteLossLimit(double percent)
{
    return Printed("%g %%", percent);
}

std::string WhiteLossText(double percent)
{
    return Printed("%.1f", percent);
}

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string MeasuredAnglesNote(const TReportedFile& file)
{
    const std::vector<int> angles = MeasuredAngles(file.Shifts);
    if (angles.empty()) return file.Name + ": no angle measured; it has no verdict.";
    const std::string measured = file.Name + ": measured at " + AngleListOf(angles) + " degrees only; ";
    if (angles.front() != 0) return measured + "without " + std::to_string(AngleDegrees.front()) + " degrees it has no verdict.";
    return measured + "its verdicts pass over the other angles.";
}
