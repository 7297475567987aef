#include "tools/vastrel-tool/report/DisplayFiguresTable.h"

#include "tools/vastrel-tool/report/DisplayFigureColumns.h"

#include <algorithm>

namespace {

// The characters a terminal shows, not the bytes: "—" and "Δ" are two and three bytes of UTF-8.
std::size_t Shown(const std::string& text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string RightAligned(const std::string& text, std::size_t width)
{
    return std::string(width - std::min(width, Shown(text)), ' ') + text;
}

constexpr std::size_t NoteWidth = 100;

// The note over lines of at most NoteWidth characters, broken between words.
std::string Wrapped(const std::string& note)
{
    std::string text, line;
    for (std::size_t start = 0; start < note.size();) {
        const std::size_t end = std::min(note.find(' ', start), note.size());
        const std::string word = note.substr(start, end - start);
        if (!line.empty() && Shown(line) + 1 + Shown(word) > NoteWidth) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return text + line + "\n";
}

using TRow = std::vector<std::string>;

void WriteAligned(std::ostream& out, const std::vector<TRow>& rows)
{
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const TRow& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Shown(row[i]));
    for (const TRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) out << (i == 0 ? "" : "  ") << RightAligned(row[i], widths[i]);
        out << "\n";
    }
}

void WriteBlock(std::ostream& out, const std::vector<TAngleFigures>& angles, const std::vector<TFigureColumn>& columns, bool withUnit)
{
    std::vector<TRow> rows(1, TRow{"Angle"});
    if (withUnit) rows.front().push_back("Y unit");
    for (const TFigureColumn& column : columns) rows.front().push_back(column.Heading);
    for (const TAngleFigures& figures : angles) {
        TRow row{std::to_string(figures.Degrees)};
        if (withUnit) row.push_back(LuminanceUnit(figures.Scale));
        for (const TFigureColumn& column : columns) row.push_back(FigureText(column, figures));
        rows.push_back(std::move(row));
    }
    WriteAligned(out, rows);
}

} // namespace

void WriteDisplayFigures(std::ostream& out, const std::vector<TAngleFigures>& angles)
{
    out << "Measured from the readings, per viewing angle\n";
    WriteBlock(out, angles, LuminanceColumns(), true);
    out << "\n";
    WriteBlock(out, angles, ChromaticityColumns(), false);
    out << "\n";
    for (const TAngleFigures& figures : angles) out << "readings at " << figures.Degrees << " degrees: " << figures.Source << "\n";
    for (const std::string& note : FigureNotes(angles)) out << Wrapped(note);
}
