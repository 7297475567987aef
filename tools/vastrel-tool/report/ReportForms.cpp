#include "tools/vastrel-tool/report/ReportForms.h"

#include "tools/vastrel-tool/report/ColorShiftCsv.h"
#include "tools/vastrel-tool/report/ColorShiftTable.h"
#include "tools/vastrel-tool/report/PageContent.h"
#include "tools/vastrel-tool/report/ReportPage.h"
#include "tools/vastrel-tool/report/ReportPicture.h"
#include "tools/vastrel-tool/report/ReportSummary.h"
#include "vcl/PngEncoder.h"

#include <algorithm>
#include <sstream>

namespace {

const std::vector<TTextForm>& TextForms()
{
    static const std::vector<TTextForm> forms{
        {{}, [](std::ostream& out, const TReport& report) { WriteColorShiftTable(out, report.Files, report.Limits); }},
        {{"csv"}, [](std::ostream& out, const TReport& report) { WriteColorShiftCsv(out, report.Files); }},
        {{"summary"}, [](std::ostream& out, const TReport& report) { WriteVerdictSummary(out, report.Files, report.Limits); }},
        {{"summary", "csv"}, [](std::ostream& out, const TReport& report) { WriteVerdictCsv(out, report.Files, report.Limits); }},
    };
    return forms;
}

} // namespace

const std::vector<TFormFlag>& TextFormFlags()
{
    static const std::vector<TFormFlag> flags{
        {"csv", "Write comma-separated values instead of a table."},
        {"summary", "Write only the verdicts: for each file and pair the widest angle within each limit."},
    };
    return flags;
}

const TTextForm& ChosenTextForm(const std::function<bool(const std::string& flag)>& isGiven)
{
    const auto chosen = std::ranges::find_if(TextForms(), [&](const TTextForm& form) {
        return std::ranges::all_of(TextFormFlags(), [&](const TFormFlag& flag) { return isGiven(flag.Name) == (std::ranges::find(form.Flags, flag.Name) != form.Flags.end()); });
    });
    return *chosen; // every combination of the flags has its form
}

const std::vector<TFileForm>& FileForms()
{
    static const std::vector<TFileForm> forms{
        {"png", "Also draw the report as a picture into <file>, a new one unless --force; - is standard output.", "the PNG encoder failed",
         [](const TReport& report) -> std::optional<std::string> {
             const std::vector<std::uint8_t> png = EncodePng(DrawReportPicture(report.Files, report.Limits));
             if (png.empty()) return std::nullopt;
             return std::string(png.begin(), png.end());
         }},
        {"html", "Also write the report as one web page that needs no other file into <file>, a new one unless --force; - is standard output.", "",
         [](const TReport& report) -> std::optional<std::string> {
             std::ostringstream page;
             WriteReportPage(page, GatherPageContent(report));
             return page.str();
         }},
    };
    return forms;
}
