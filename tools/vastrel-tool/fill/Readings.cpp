#include "tools/vastrel-tool/fill/Readings.h"

#include "tools/vastrel-tool/cli/TextContent.h"
#include "tools/vastrel-tool/fill/CgatsTable.h"
#include "tools/vastrel-tool/fill/DelimitedText.h"
#include "vcl/IniScan.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

std::string Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Headers and channel names are read in any ASCII letter case, as the measurement file's names are.
std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), ini_scan::FoldCase);
    return text;
}

// The text's lines, CR, LF and CRLF each ending one, without a leading byte-order mark.
std::vector<std::string> Lines(std::string_view text)
{
    if (text.starts_with(Utf8Bom)) text.remove_prefix(Utf8Bom.size());
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + ((end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

constexpr char CsvSeparators[] = {',', ';', '\t'};

// The cells of a CSV line; empty cells after the third, which some spreadsheets add, left off.
std::optional<std::vector<std::string>> CsvCells(const std::string& line, char separator)
{
    auto cells = SplitDelimited(line, separator);
    if (cells) {
        while (cells->size() > 3 && cells->back().empty()) cells->pop_back();
    }
    return cells;
}

// The separator under which the line is the header channel,level,Y.
std::optional<char> CsvHeaderSeparator(const std::string& line)
{
    for (const char separator : CsvSeparators) {
        const auto cells = CsvCells(Lowered(line), separator);
        if (cells && *cells == std::vector<std::string>{"channel", "level", "y"}) return separator;
    }
    return std::nullopt;
}

bool IsBlankLine(const std::string& line) { return Trimmed(line).empty(); }

// A line or a cell as a message quotes it: printable and short whatever the file holds, and not
// cut inside a UTF-8 character or an escaped byte.
std::string Quoted(const std::string& text)
{
    const std::string line = Printable(text);
    std::size_t length = 40;
    if (line.size() <= length) return "'" + line + "'";
    while (length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80) --length;
    if (const std::size_t escape = line.rfind("\\x", length); escape != std::string::npos && escape + 4 > length) length = escape;
    return "'" + line.substr(0, length) + "...'";
}

const std::string CsvHeaderWanted =
    "a CSV readings file begins with the header channel,level,Y, its cells separated by commas, semicolons or tabs";

TReadingsResult Failed(std::string error) { return {std::nullopt, {}, TLuminanceScale::Relative, std::move(error)}; }

std::optional<int> WholeLevel(const std::string& text)
{
    int level = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size() || level < 0 || level > 255) return std::nullopt;
    return level;
}

// A luminance with a decimal point, or a decimal comma where the separator leaves the comma free.
std::optional<double> ReadingNumber(std::string text, bool decimalComma)
{
    if (decimalComma && text.find('.') == std::string::npos) std::replace(text.begin(), text.end(), ',', '.');
    return CgatsNumber(text);
}

bool Normalised(const TCgatsTable& table)
{
    const auto normalised = table.Keywords.find("NORMALIZED_TO_Y_100");
    return normalised != table.Keywords.end() && normalised->second == "YES";
}

// The absolute luminance of ArgyllCMS's white where it normalised the table's readings to Y = 100:
// what the readings are multiplied by, over 100, to give them back their own scale.
std::optional<double> NormalisedWhite(const TCgatsTable& table)
{
    const auto white = table.Keywords.find("LUMINANCE_XYZ_CDM2");
    if (!Normalised(table) || white == table.Keywords.end()) return std::nullopt;
    std::istringstream xyz(white->second);
    std::string x, y;
    xyz >> x >> y;
    return CgatsNumber(y);
}

// What the table's Y is measured in, as its header says.
TLuminanceScale ScaleOf(const TCgatsTable& table)
{
    if (table.Keywords.find("NORMALIZED_TO_Y_100") == table.Keywords.end()) return TLuminanceScale::Relative;
    return Normalised(table) && !NormalisedWhite(table) ? TLuminanceScale::WhiteIs100 : TLuminanceScale::Absolute;
}

// The value of a set in a column as a number, or why it is none.
std::optional<double> SetNumber(const TCgatsTable& table, std::size_t set, std::size_t column, std::string& error)
{
    const std::string& text = table.Sets[set][column];
    const auto number = CgatsNumber(text);
    if (!number) error = "set " + std::to_string(set + 1) + ": " + Printable(table.Fields[column]) + " " + Quoted(text) + " is no number";
    return number;
}

} // namespace

TReadingsResult ReadingsFromCgats(const std::string& text)
{
    const TCgatsResult read = ReadCgatsTable(text);
    if (!read.Table) return Failed(read.Error);
    const TCgatsTable& table = *read.Table;

    std::vector<std::size_t> columns;
    for (const char* field : {"RGB_R", "RGB_G", "RGB_B", "XYZ_Y"}) {
        const auto column = table.FieldIndex(field);
        if (!column) return Failed(std::string("no field ") + field + " (a readings file needs RGB_R, RGB_G, RGB_B and XYZ_Y)");
        columns.push_back(*column);
    }
    const auto columnX = table.FieldIndex("XYZ_X");
    const auto columnZ = table.FieldIndex("XYZ_Z");
    const std::optional<double> white = NormalisedWhite(table);
    const double scale = white ? *white / 100.0 : 1.0;

    TReadingsResult result{std::vector<TChannelReading>{}, {}, ScaleOf(table), {}};
    std::string error;
    const auto scaled = [&](std::size_t set, std::optional<std::size_t> column) -> std::optional<double> {
        if (!column) return std::nullopt;
        const auto number = SetNumber(table, set, *column, error);
        return number ? std::optional(*number * scale) : std::nullopt;
    };
    for (std::size_t set = 0; set < table.Sets.size(); ++set) {
        double values[4];
        for (std::size_t i = 0; i < 4; ++i) {
            const auto number = SetNumber(table, set, columns[i], error);
            if (!number) return Failed(error);
            values[i] = *number;
        }
        const double y = values[3] * scale;
        const double levels[3] = {values[0] * 255.0 / 100.0, values[1] * 255.0 / 100.0, values[2] * 255.0 / 100.0};
        TPatchReading patch{levels[0], levels[1], levels[2], y, scaled(set, columnX), scaled(set, columnZ)};
        if (!error.empty()) return Failed(error);
        result.Patches.push_back(patch);
        const int lit = static_cast<int>(std::count_if(values, values + 3, [](double v) { return v != 0; }));
        for (std::size_t c = 0; c < 3; ++c) {
            if (lit == 0 || (lit == 1 && values[c] != 0)) result.Readings->push_back({Channels[c], levels[c], y});
        }
    }
    return result;
}

TReadingsResult ReadingsFromCsv(const std::string& text)
{
    const std::vector<std::string> lines = Lines(text);
    const auto header = std::find_if_not(lines.begin(), lines.end(), IsBlankLine);
    if (header == lines.end()) return Failed("the file is empty; " + CsvHeaderWanted);
    const std::size_t headerIndex = static_cast<std::size_t>(header - lines.begin());
    const auto separator = CsvHeaderSeparator(*header);
    if (!separator)
        return Failed("line " + std::to_string(headerIndex + 1) + ": " + Quoted(*header) + " is no header; " + CsvHeaderWanted);
    const bool decimalComma = *separator != ',';

    TReadingsResult result{std::vector<TChannelReading>{}, {}, TLuminanceScale::Relative, {}};
    for (std::size_t l = headerIndex + 1; l < lines.size(); ++l) {
        const std::string at = "line " + std::to_string(l + 1) + ": ";
        const auto cells = CsvCells(lines[l], *separator);
        if (!cells) return Failed(at + "a quote is not closed");
        if (std::all_of(cells->begin(), cells->end(), [](const std::string& cell) { return cell.empty(); })) continue;
        if (cells->size() != 3) {
            std::string error = at + std::to_string(cells->size()) + (cells->size() == 1 ? " cell" : " cells") +
                                " where channel, level and Y make 3";
            if (!decimalComma && cells->size() == 4)
                error += "; a comma-separated file cannot hold decimal commas: separate by semicolons or tabs, or write decimal points";
            return Failed(error);
        }
        const std::vector<std::string>& cell = *cells;
        const auto channel = ChannelOfSection(cell[0]);
        if (!channel) return Failed(at + "channel " + Quoted(cell[0]) + " is none of R, G and B");
        const auto level = WholeLevel(cell[1]);
        if (!level) return Failed(at + "level " + Quoted(cell[1]) + " is no whole number from 0 to 255");
        const auto y = ReadingNumber(cell[2], decimalComma);
        if (!y)
            return Failed(at + "Y " + Quoted(cell[2]) + " is no number" +
                          (!decimalComma && cell[2].find(',') != std::string::npos ? "; a comma-separated file takes decimal points" : ""));
        const double shown = *level;
        result.Readings->push_back({*channel, shown, *y});
        result.Patches.push_back({*channel == TChannel::R ? shown : 0, *channel == TChannel::G ? shown : 0, *channel == TChannel::B ? shown : 0, *y, {}, {}});
    }
    return result;
}

TReadingsResult ReadingsFromText(const std::string& bytes)
{
    const TTextContent content = TextContentOf(bytes);
    if (!content.Text) return Failed(content.Binary + ", not readings");
    const std::string& text = *content.Text;
    const std::vector<std::string> lines = Lines(text);
    const auto first = std::find_if_not(lines.begin(), lines.end(), IsBlankLine);
    if (first == lines.end()) return Failed("the file is empty");
    if (CsvHeaderSeparator(*first)) return ReadingsFromCsv(text);
    // BEGIN_DATA_FORMAT opens a line in every CGATS file that names its fields; a CSV file holds it in no cell.
    if (std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return Trimmed(line).starts_with("BEGIN_DATA_FORMAT"); }))
        return ReadingsFromCgats(text);
    if (first->find_first_of(",;\t") != std::string::npos) return ReadingsFromCsv(text);
    return Failed("line " + std::to_string(first - lines.begin() + 1) + ": " + Quoted(*first) +
                  " begins no readings file: " + CsvHeaderWanted + ", and a CGATS file such as ArgyllCMS's .ti3 names its fields after BEGIN_DATA_FORMAT");
}
