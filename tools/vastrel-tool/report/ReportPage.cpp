#include "tools/vastrel-tool/report/ReportPage.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/report/Base64.h"
#include "tools/vastrel-tool/report/DisplayFiguresSection.h"
#include "tools/vastrel-tool/report/HtmlText.h"
#include "tools/vastrel-tool/report/ReportFormat.h"

#include <algorithm>
#include <sstream>

namespace {

// Readable on paper-white at a desktop's width and a phone's: the wide tables scroll on their own
// rather than the page.
constexpr const char* Style = R"(
:root { color-scheme: light; --ink: #1d2127; --muted: #5b6470; --rule: #d9dde3; --pass: #1f7a3d; --fail: #a8321f; }
* { box-sizing: border-box; }
body { margin: 0; background: #f4f5f7; color: var(--ink); font: 16px/1.5 system-ui, -apple-system, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif; }
main { max-width: 72rem; margin: 0 auto; padding: 1.5rem 1rem 3rem; }
header h1 { font-size: 1.9rem; line-height: 1.2; margin: 0 0 .4rem; overflow-wrap: anywhere; }
.lede { font-size: 1.1rem; margin: 0 0 .4rem; }
.meta { color: var(--muted); font-size: .9rem; margin: 0; }
section { background: #fff; border: 1px solid var(--rule); border-radius: 10px; padding: 1.1rem 1.2rem; margin: 1.2rem 0; }
h2 { font-size: 1.35rem; margin: 0 0 .6rem; overflow-wrap: anywhere; }
h3 { font-size: 1.05rem; margin: 1.2rem 0 .5rem; }
p { margin: .4rem 0 .8rem; }
.note { color: var(--muted); font-size: .88rem; }
.scroll { overflow-x: auto; -webkit-overflow-scrolling: touch; margin: 0 -.2rem; padding: 0 .2rem;
  background: linear-gradient(to right, #fff 30%, rgba(255,255,255,0)) left / 2rem 100% no-repeat local,
              linear-gradient(to left, #fff 30%, rgba(255,255,255,0)) right / 2rem 100% no-repeat local,
              linear-gradient(to right, rgba(0,0,0,.18), rgba(0,0,0,0)) left / .8rem 100% no-repeat scroll,
              linear-gradient(to left, rgba(0,0,0,.18), rgba(0,0,0,0)) right / .8rem 100% no-repeat scroll; }
.scroll-hint { display: none; color: var(--muted); font-size: .85rem; margin: 0 0 .3rem; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
th, td { padding: .3rem .55rem; text-align: right; white-space: nowrap; }
th { font-weight: 600; }
thead th { border-bottom: 2px solid var(--rule); vertical-align: bottom; }
thead th[colspan] { text-align: center; }
tbody th { text-align: left; }
tbody tr + tr > * { border-top: 1px solid #eef0f3; }
.verdict td { font-size: 1.05rem; }
.pass { color: var(--pass); font-weight: 600; }
.fail { color: var(--fail); font-weight: 600; }
.chip { display: inline-block; width: .9em; height: .9em; border-radius: 3px; margin-right: .45em; vertical-align: -.1em; border: 1px solid rgba(0,0,0,.2); }
figure { margin: .6rem 0 1rem; }
figure img { display: block; max-width: 100%; height: auto; border: 1px solid var(--rule); border-radius: 6px; background: #fff; }
.charts { display: flex; flex-wrap: wrap; gap: 1rem; align-items: flex-start; }
.charts figure { margin: 0; flex: 0 1 auto; max-width: 100%; }
.charts figcaption { max-width: 340px; }
figcaption { color: var(--muted); font-size: .88rem; margin-top: .35rem; }
.figures { display: grid; grid-template-columns: repeat(auto-fit, minmax(min(100%, 22rem), 1fr)); gap: 1rem; align-items: start; }
.windows { display: grid; grid-template-columns: repeat(auto-fit, minmax(min(100%, 14rem), 1fr)); gap: 1rem; }
.swatches { border-collapse: separate; border-spacing: 3px; }
.swatches th, .swatches td { padding: .2rem .3rem; }
.swatches td.swatch { width: 2.6rem; min-width: 2.2rem; height: 2.2rem; border-radius: 4px; border: 1px solid rgba(0,0,0,.15); padding: 0; }
.swatches td.nominal { outline: 2px solid var(--ink); outline-offset: 1px; }
.missing { background-image: repeating-linear-gradient(45deg, transparent 0 5px, rgba(0,0,0,.45) 5px 7px); }
.numbers td.over { color: var(--fail); font-weight: 600; }
.numbers tbody tr.first > * { border-top: 2px solid var(--rule); }
details.comments { background: #f7f8fa; border: 1px solid var(--rule); border-radius: 6px; padding: .5rem .8rem; margin: .4rem 0 .8rem; font-size: .88rem; overflow-wrap: anywhere; }
details.comments > summary { cursor: pointer; color: var(--muted); }
details.comments p { margin: .35rem 0; }
.short { display: none; }
footer { color: var(--muted); font-size: .85rem; text-align: center; margin-top: 2rem; }
@media (max-width: 40rem) {
  body { font-size: 15px; }
  main { padding: 1rem .5rem 2rem; }
  section { padding: .9rem .6rem; border-radius: 8px; }
  header h1 { font-size: 1.45rem; }
  th, td { padding: .25rem .35rem; }
  .verdict th, .verdict td { font-size: .92rem; padding: .25rem .3rem; }
  .swatches { border-spacing: 2px; }
  .swatches th { font-size: .7rem; padding: .1rem 0; }
  .swatches tbody th { padding-right: .25rem; }
  .swatches td.swatch { width: 1.4rem; min-width: 1.4rem; height: 1.8rem; }
  .long { display: none; }
  .scroll-hint { display: block; }
  .short { display: inline; }
}
)";

// Only a page with an angle not measured carries it, so that the page of complete files stays as it was.
constexpr const char* UnmeasuredStyle = R"(.swatches td.unmeasured { background: none; border: 2px dashed #8a929c; }
.numbers td.unmeasured { text-align: center; color: var(--muted); }
)";

// The comment lines as the paragraphs their blank lines separate, each line kept on a line of its
// own (a list of readings stays a list) and wrapping to any width.
std::vector<std::string> Paragraphs(const std::vector<std::string>& lines)
{
    std::vector<std::string> paragraphs(1);
    for (const std::string& line : lines) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) {
            if (!paragraphs.back().empty()) paragraphs.emplace_back();
            continue;
        }
        paragraphs.back() += (paragraphs.back().empty() ? "" : "<br>") + Escaped(line.substr(start));
    }
    if (paragraphs.back().empty()) paragraphs.pop_back();
    return paragraphs;
}

std::string Image(const TPng& png, const std::string& alt)
{
    return "<img src=\"data:image/png;base64," + Base64(png) + "\" alt=\"" + Escaped(alt) + "\">";
}

std::string Chip(TColor color)
{
    return "<span class=\"chip\" style=\"background:" + HexColor(color) + "\"></span>";
}

std::string FileList(const TReportPageContent& content)
{
    std::string list;
    for (std::size_t i = 0; i < content.Files.size(); ++i) list += (i == 0 ? "" : ", ") + Escaped(FileHeading(content.Files[i]));
    return list;
}

std::string Degrees(int degrees)
{
    return std::to_string(degrees) + "°";
}

std::vector<TReportedFile> ReportedFiles(const TReportPageContent& content)
{
    std::vector<TReportedFile> files;
    for (const TPagedFile& file : content.Files) files.push_back(file.File);
    return files;
}

bool EveryFileComplete(const TReportPageContent& content)
{
    return std::ranges::all_of(content.Files, [](const TPagedFile& file) { return EveryAngleMeasured(file.File.Shifts); });
}

// A pass where the pair keeps within the limit up to the widest angle its file was measured at.
std::string VerdictCell(const TPairVerdict& verdict, const std::optional<int>& widest, const std::vector<int>& measured)
{
    if (!verdict.Judged) return "<td>no verdict</td>";
    if (!widest) return "<td class=\"fail\">none</td>";
    return std::string("<td class=\"") + (*widest == AngleDegrees[static_cast<std::size_t>(measured.back())] ? "pass" : "") + "\">" +
           Degrees(*widest) + "</td>";
}

void WriteVerdicts(std::ostream& out, const TReportPageContent& content)
{
    const std::vector<int> measured = MeasuredAnglesOfAny(ReportedFiles(content));
    const std::string widest = AngleSpanOf(measured.empty() ? measured : std::vector<int>{measured.back()}, "°");
    const std::string de00 = DeltaE00Limit(content.Limits.DeltaE00);
    const std::string loss = WhiteLossLimit(content.Limits.WhiteLossPercent);
    out << "<section id=\"verdict\"><h2>Verdict</h2>\n<p>For each colour pair, the widest viewing angle up to which every measured angle "
           "from "
        << Degrees(AngleDegrees.front()) << " on keeps within the limit, judged twice: by <strong>colour</strong>, the colour shift with "
           "the white's dimming divided out, within ΔE00 " << de00 << "; by <strong>brightness</strong>, the white's loss of luminance, within "
        << loss << ".</p>\n<p class=\"note\"><span class=\"pass\">Green</span>: within the limit up to " << widest
        << ", the widest angle measured. Black: within it up to the angle given, no further. <span class=\"fail\">none</span>: off already at "
        << Degrees(AngleDegrees.front()) << ", or a value it needs is missing.</p>\n";
    out << ScrollHint() << "<div class=\"scroll\"><table class=\"verdict\"><thead><tr><th rowspan=\"2\">Pair</th>";
    for (const TPagedFile& file : content.Files) out << "<th colspan=\"2\">" << Escaped(FileHeading(file)) << "</th>";
    out << "</tr><tr>";
    for (std::size_t i = 0; i < content.Files.size(); ++i) out << "<th>Colour</th><th>Brightness</th>";
    out << "</tr></thead><tbody>\n";
    std::vector<std::vector<TPairVerdict>> verdicts;
    std::vector<std::vector<int>> fileAngles;
    for (const TPagedFile& file : content.Files) {
        verdicts.push_back(JudgeViewingAngles(file.File.Shifts, content.Limits));
        fileAngles.push_back(MeasuredAngles(file.File.Shifts));
    }
    for (int pair = 0; pair < PairCount; ++pair) {
        out << "<tr><th>" << Chip(ColorPairs[static_cast<std::size_t>(pair)].Nominal) << Escaped(PairLabel(pair)) << "</th>";
        for (std::size_t i = 0; i < verdicts.size(); ++i) {
            const TPairVerdict& verdict = verdicts[i][static_cast<std::size_t>(pair)];
            out << VerdictCell(verdict, verdict.WidestByColor, fileAngles[i]) << VerdictCell(verdict, verdict.WidestByBrightness, fileAngles[i]);
        }
        out << "</tr>\n";
    }
    out << "</tbody></table></div>\n";
    for (const TPagedFile& file : content.Files)
        if (!EveryAngleMeasured(file.File.Shifts)) out << "<p class=\"note\">" << Escaped(MeasuredAnglesNote(file.File)) << "</p>\n";
    out << "<p class=\"note\">Both come from the sRGB levels the display shows (IEC 61966-2-1), by Little CMS. The colour shift is CIEDE2000 "
           "(CIE 142-2001) between the nominal colour and the measured one once the measured colour's XYZ is divided by the luminance of "
           "the white at its angle, as CIELAB takes a colour relative to its white (CIE 15:2004): a display that only grows darker keeps "
           "its colours, a tint of its white still counts. The plain ΔE00 and Δu'v', which count dimming as a difference, are in the "
           "numbers below and, as verdicts, in <code>report --summary</code>. By default ΔE00 "
        << DeltaE00Limit(DefaultVerdictLimits.DeltaE00)
        << " is the tolerance ISO 12647-2:2013 sets for printed cyan, magenta and yellow solids against their aims, and a white loss of "
        << WhiteLossLimit(DefaultVerdictLimits.WhiteLossPercent)
        << " the half-luminance angle by which makers of projection screens and LED displays state a viewing angle.</p></section>\n";
}

void WriteCharts(std::ostream& out, const TReportPageContent& content)
{
    const std::vector<int> measured = MeasuredAnglesOfAny(ReportedFiles(content));
    out << "<section id=\"charts\"><h2>How the colours shift</h2>\n<div class=\"charts\">\n<figure>"
        << ChartImage(content.ShiftChart, "Colour shift against the viewing angle for every pair and file")
        << "<figcaption>The colour shift (ΔE00, dimming divided out) against the viewing angle, one line per pair, one line style per file; "
           "dashed red: the limit.</figcaption></figure>\n<figure>"
        << ChartImage(content.LossChart, "The white's loss of luminance against the viewing angle")
        << "<figcaption>The white's loss of luminance against the viewing angle, one line per file; dashed red: the limit.</figcaption></figure>\n"
           "<figure>"
        << ChartImage(content.Chromaticity, "CIE 1976 u'v' chromaticity diagram with each pair's path from " + AngleSpanOf(measured) + " degrees")
        << "<figcaption>CIE 1976 u'v' diagram of the colours the levels imply, from " << AngleSpanOf(measured, "°")
        << ": each level is the colour straight on that looks like the nominal one at the angle, drawn as an sRGB display emits it (D65 "
           "white, not adapted). Not measured chromaticities. Ringed: the nominal colours; grey: the sRGB gamut.</figcaption></figure>\n"
           "</div></section>\n";
}

void WriteSwatchGrid(std::ostream& out, const TReportedFile& file)
{
    out << "<div class=\"scroll\"><table class=\"swatches\"><thead><tr><th>Pair</th><th><span class=\"long\">Nominal</span><span class=\"short\">Nom.</span></th>";
    for (const int degrees : AngleDegrees) out << "<th>" << Degrees(degrees) << "</th>";
    out << "</tr></thead><tbody>\n";
    for (int pair = 0; pair < PairCount; ++pair) {
        const TColor nominal = ColorPairs[static_cast<std::size_t>(pair)].Nominal;
        out << "<tr><th>" << Escaped(PairLabel(pair)) << "</th><td class=\"swatch nominal\" style=\"background-color:" << HexColor(nominal)
            << "\" title=\"nominal " << HexColor(nominal) << "\"></td>";
        for (const TColorShift& shift : file.Shifts) {
            if (shift.PairIndex != pair) continue;
            if (shift.AngleUnmeasured) {
                out << "<td class=\"swatch unmeasured\" title=\"" << Degrees(AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)])
                    << " not measured\"></td>";
                continue;
            }
            const std::string title = Degrees(AngleDegrees[static_cast<std::size_t>(shift.AngleIndex)]) + " " + HexColor(shift.Measured) +
                                      (shift.Missing ? ", missing" : ", ΔE00 " + Printed("%.2f", shift.DeltaE00));
            out << "<td class=\"swatch" << (shift.Missing ? " missing" : "") << "\" style=\"background-color:" << HexColor(shift.Measured)
                << "\" title=\"" << Escaped(title) << "\"></td>";
        }
        out << "</tr>\n";
    }
    out << "</tbody></table></div>\n";
}

void WriteFileSection(std::ostream& out, const TPagedFile& file, const TReportPageContent& content)
{
    const std::string pair = PairLabel(content.WindowPair);
    const TProvenance& provenance = file.Provenance;
    out << "<section class=\"file\"><h2>" << Escaped(FileHeading(file)) << "</h2>\n";
    if (!provenance.Display.empty()) out << "<p class=\"meta\">" << Escaped(file.Label) << "</p>\n";
    for (const std::string& note : provenance.Notes) out << "<p>" << Escaped(note) << "</p>\n";
    if (const std::vector<std::string> paragraphs = Paragraphs(provenance.Comments); !paragraphs.empty()) {
        out << "<details class=\"comments\"" << (provenance.Notes.empty() ? " open" : "") << "><summary>The measurement file's own comments</summary>\n";
        for (const std::string& paragraph : paragraphs) out << "<p>" << paragraph << "</p>\n";
        out << "</details>\n";
    }
    out << "<h3>Measured colours</h3>\n<p class=\"note\">Each row: the nominal colour (framed), then the colour the display shows at "
        << AngleSpanOf(MeasuredAngles(file.File.Shifts), "°")
        << ". Hatched: a value this colour needs is missing, and the cell shows what the program shows then."
        << (EveryAngleMeasured(file.File.Shifts) ? "" : " Dashed and empty: the angle was not measured.") << "</p>\n";
    out << ScrollHint();
    WriteSwatchGrid(out, file.File);
    out << "<h3>The program's window</h3>\n<div class=\"windows\">\n";
    for (const TWindowPicture& window : file.Windows)
        out << "<figure>" << Image(window.Png, pair + " at " + std::to_string(window.Degrees) + " degrees") << "<figcaption>" << Escaped(pair)
            << " at " << Degrees(window.Degrees) << "</figcaption></figure>\n";
    out << "</div></section>\n";
}

// A number marked where it lies beyond its limit, or what stands in its place.
std::string NumberCell(const std::optional<double>& value, const char* format, double limit, const char* none)
{
    if (!value) return std::string("<td>") + none + "</td>";
    return std::string("<td") + (*value > limit ? " class=\"over\"" : "") + ">" + Printed(format, *value) + "</td>";
}

void WriteNumbers(std::ostream& out, const TReportPageContent& content)
{
    out << "<section id=\"numbers\"><h2>All numbers</h2>\n<p class=\"note\">Levels as red, green, blue from 0 to 255. Shift: the colour "
           "shift, ΔE00 with the white's dimming divided out. Loss: the white's loss of luminance, in %. ΔE00 and Δu'v': the plain "
           "differences. Values beyond ΔE00 "
        << DeltaE00Limit(content.Limits.DeltaE00) << ", Δu'v' " << DeltaUVLimit(content.Limits.DeltaUV) << " and a white loss of "
        << WhiteLossLimit(content.Limits.WhiteLossPercent) << " are marked.</p>\n";
    out << ScrollHint() << "<div class=\"scroll\"><table class=\"numbers\"><thead><tr><th rowspan=\"2\">Pair</th><th rowspan=\"2\">Angle</th><th "
           "rowspan=\"2\">Nominal</th>";
    for (const TPagedFile& file : content.Files) out << "<th colspan=\"5\">" << Escaped(FileHeading(file)) << "</th>";
    out << "</tr><tr>";
    for (std::size_t i = 0; i < content.Files.size(); ++i) out << "<th>Measured</th><th>Shift</th><th>Loss</th><th>ΔE00</th><th>Δu'v'</th>";
    out << "</tr></thead><tbody>\n";
    for (int pair = 0; pair < PairCount; ++pair) {
        for (int angle = 0; angle < AngleCount; ++angle) {
            const TColor nominal = ColorPairs[static_cast<std::size_t>(pair)].Nominal;
            out << "<tr" << (angle == 0 ? " class=\"first\"" : "") << "><th>" << (angle == 0 ? Escaped(PairLabel(pair)) : "") << "</th><td>"
                << Degrees(AngleDegrees[static_cast<std::size_t>(angle)]) << "</td><td>" << ChannelTexts(nominal, "%d %d %d") << "</td>";
            for (const TPagedFile& file : content.Files) {
                const TColorShift& shift = file.File.Shifts.at(static_cast<std::size_t>(pair * AngleCount + angle));
                if (shift.AngleUnmeasured) {
                    out << "<td class=\"unmeasured\" colspan=\"5\">not measured</td>";
                    continue;
                }
                out << "<td>" << Chip(shift.Measured) << ChannelTexts(shift.Measured, "%d %d %d") << "</td>";
                const TVerdictLimits& limits = content.Limits;
                out << NumberCell(shift.Missing ? std::nullopt : shift.RelativeDeltaE00, "%.2f", limits.DeltaE00, shift.Missing ? "missing" : "—")
                    << NumberCell(shift.WhiteLossPercent, "%.1f", limits.WhiteLossPercent, "—");
                if (shift.Missing) {
                    out << "<td>missing</td><td>missing</td>";
                    continue;
                }
                out << NumberCell(shift.DeltaE00, "%.2f", limits.DeltaE00, "") << NumberCell(shift.DeltaUV, "%.4f", limits.DeltaUV, "n/a");
            }
            out << "</tr>\n";
        }
    }
    out << "</tbody></table></div></section>\n";
}

} // namespace

void WriteReportPage(std::ostream& out, const TReportPageContent& content)
{
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<title>Viewing-angle colour shift: " << FileList(content) << "</title>\n<style>" << Style
        << (EveryFileComplete(content) ? "" : UnmeasuredStyle) << "</style>\n</head>\n<body>\n<main>\n";
    out << "<header><h1>Viewing-angle colour shift</h1>\n<p class=\"lede\">" << FileList(content)
        << ": how " << CountWord(PairCount) << " mixtures of the display's primaries change their colour from "
        << AngleSpanOf(MeasuredAnglesOfAny(ReportedFiles(content)), "°")
        << " off the display's normal.</p>\n"
        << "<p class=\"meta\">Reported " << Escaped(content.Date) << " by vastrel-tool " << Escaped(content.Version) << "</p></header>\n";
    WriteVerdicts(out, content);
    WriteCharts(out, content);
    if (!content.Figures.empty()) WriteDisplayFiguresSection(out, content.Figures, content.FiguresDiagram);
    for (const TPagedFile& file : content.Files) WriteFileSection(out, file, content);
    WriteNumbers(out, content);
    out << "<footer>LCD Vastrel · vastrel-tool " << Escaped(content.Version) << " · " << Escaped(content.Date) << "</footer>\n"
        << "</main>\n</body>\n</html>\n";
}

const std::string& FileHeading(const TPagedFile& file)
{
    return file.Provenance.Display.empty() ? file.Label : file.Provenance.Display;
}
