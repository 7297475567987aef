#include "tools/vastrel-tool/report/DisplayFiguresCsv.h"

#include "tools/vastrel-tool/cli/Wording.h"
#include "tools/vastrel-tool/report/DisplayFigureColumns.h"
#include "tools/vastrel-tool/report/ReportFormat.h"

namespace {

std::string WhiteSource(const TAngleFigures& figures)
{
    if (!figures.White) return "";
    return figures.WhiteFromPrimaries ? "primaries" : "patch";
}

} // namespace

void WriteDisplayFiguresCsv(std::ostream& out, const std::vector<TAngleFigures>& angles)
{
    std::vector<const TFigureColumn*> columns;
    for (const auto* group : {&LuminanceColumns(), &ChromaticityColumns()})
        for (const TFigureColumn& column : *group) columns.push_back(&column);
    out << "angle,luminance_unit,white_source";
    for (const TFigureColumn* column : columns) out << "," << column->CsvName;
    out << ",readings\n";
    for (const TAngleFigures& figures : angles) {
        out << figures.Degrees << "," << LuminanceUnit(figures.Scale) << "," << WhiteSource(figures);
        for (const TFigureColumn* column : columns) {
            const std::optional<double> value = column->Value(figures);
            out << "," << (value ? Printed(column->CsvFormat, *value) : "");
        }
        out << "," << CsvField(figures.Source) << "\n";
    }
}
