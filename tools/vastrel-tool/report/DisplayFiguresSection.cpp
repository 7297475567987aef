#include "tools/vastrel-tool/report/DisplayFiguresSection.h"

#include "tools/vastrel-tool/report/DisplayFigureColumns.h"
#include "tools/vastrel-tool/report/HtmlText.h"

namespace {

void WriteTable(std::ostream& out, const std::vector<TAngleFigures>& angles, const std::vector<TFigureColumn>& columns, bool withUnit)
{
    out << ScrollHint() << "<div class=\"scroll\"><table class=\"numbers\"><thead><tr><th>Angle</th>" << (withUnit ? "<th>Y unit</th>" : "");
    for (const TFigureColumn& column : columns) out << "<th>" << Escaped(column.Heading) << "</th>";
    out << (withUnit ? "<th>Readings</th>" : "") << "</tr></thead><tbody>\n";
    for (const TAngleFigures& figures : angles) {
        out << "<tr><th>" << figures.Degrees << "°</th>" << (withUnit ? "<td>" + Escaped(LuminanceUnit(figures.Scale)) + "</td>" : "");
        for (const TFigureColumn& column : columns) {
            out << "<td>" << Escaped(FigureText(column, figures)) << "</td>";
        }
        out << (withUnit ? "<td>" + Escaped(figures.Source) + "</td>" : "") << "</tr>\n";
    }
    out << "</tbody></table></div>\n";
}

} // namespace

void WriteDisplayFiguresSection(std::ostream& out, const std::vector<TAngleFigures>& angles, const TPageChart& diagram)
{
    out << "<section id=\"display-figures\"><h2>The display as measured</h2>\n<p>What the readings themselves say at each viewing "
           "angle: the white's and the black's luminance, the contrast, each channel's gamma and where the primaries and white lie in "
           "the CIE 1976 u'v' plane.</p>\n<h3>Luminance, contrast and gamma</h3>\n";
    WriteTable(out, angles, LuminanceColumns(), true);
    out << "<h3>Chromaticity</h3>\n";
    WriteTable(out, angles, ChromaticityColumns(), false);
    if (diagram.Png.empty())
        out << "<p class=\"note\">No chromaticity: the readings hold no X and Z (CSV readings hold Y alone).</p>\n";
    else
        out << "<figure>" << ChartImage(diagram, "Measured CIE 1976 u'v' chromaticity of the primaries and white at each angle")
            << "<figcaption>The measured "
               "chromaticity of red, green, blue and white at 255, a path per patch over the angles, ringed at 0°.</figcaption></figure>\n";
    for (const std::string& note : FigureNotes(angles)) out << "<p class=\"note\">" << Escaped(note) << "</p>\n";
    out << "</section>\n";
}
