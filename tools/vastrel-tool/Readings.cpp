#include "tools/vastrel-tool/Readings.h"

#include "tools/vastrel-tool/CgatsTable.h"

#include <algorithm>
#include <cctype>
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

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(separator, start)) != std::string::npos; start = comma + 1)
        parts.push_back(Trimmed(std::string_view(line).substr(start, comma - start)));
    parts.push_back(Trimmed(std::string_view(line).substr(start)));
    return parts;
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

bool IsCsvHeader(const std::string& line) { return Split(Lowered(line), ',') == std::vector<std::string>{"channel", "level", "y"}; }

TReadingsResult Failed(std::string error) { return {std::nullopt, std::move(error)}; }

std::optional<TChannel> ChannelNamed(const std::string& name)
{
    for (TChannel channel : Channels) {
        if (Lowered(name) == Lowered(ChannelName(channel))) return channel;
    }
    return std::nullopt;
}

std::optional<int> WholeLevel(const std::string& text)
{
    int level = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size() || level < 0 || level > 255) return std::nullopt;
    return level;
}

// The absolute luminance of ArgyllCMS's white where it normalised the readings to Y = 100.
std::optional<double> NormalisedWhite(const TCgatsTable& table)
{
    const auto normalised = table.Keywords.find("NORMALIZED_TO_Y_100");
    const auto white = table.Keywords.find("LUMINANCE_XYZ_CDM2");
    if (normalised == table.Keywords.end() || normalised->second != "YES" || white == table.Keywords.end()) return std::nullopt;
    std::istringstream xyz(white->second);
    std::string x, y;
    xyz >> x >> y;
    return CgatsNumber(y);
}

} // namespace

const char* ChannelName(TChannel channel)
{
    switch (channel) {
    case TChannel::R: return "R";
    case TChannel::G: return "G";
    case TChannel::B: return "B";
    }
    return "?";
}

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
    const std::optional<double> white = NormalisedWhite(table);

    std::vector<TChannelReading> readings;
    for (std::size_t set = 0; set < table.Sets.size(); ++set) {
        double values[4];
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string& text = table.Sets[set][columns[i]];
            const auto number = CgatsNumber(text);
            if (!number) return Failed("set " + std::to_string(set + 1) + ": " + table.Fields[columns[i]] + " '" + text + "' is no number");
            values[i] = *number;
        }
        const double y = white ? values[3] * *white / 100.0 : values[3];
        const int lit = static_cast<int>(std::count_if(values, values + 3, [](double v) { return v != 0; }));
        for (std::size_t c = 0; c < 3; ++c) {
            if (lit == 0 || (lit == 1 && values[c] != 0)) readings.push_back({Channels[c], values[c] * 255.0 / 100.0, y});
        }
    }
    return {std::move(readings), {}};
}

TReadingsResult ReadingsFromCsv(const std::string& text)
{
    const std::vector<std::string> lines = Lines(text);
    if (lines.empty() || !IsCsvHeader(lines.front())) return Failed("line 1: the header channel,level,Y is missing");
    std::vector<TChannelReading> readings;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        if (Trimmed(lines[l]).empty()) continue;
        const std::string at = "line " + std::to_string(l + 1) + ": ";
        const std::vector<std::string> cells = Split(lines[l], ',');
        if (cells.size() != 3) return Failed(at + "expected channel,level,Y");
        const auto channel = ChannelNamed(cells[0]);
        if (!channel) return Failed(at + "channel '" + cells[0] + "' is none of R, G and B");
        const auto level = WholeLevel(cells[1]);
        if (!level) return Failed(at + "level '" + cells[1] + "' is no whole number from 0 to 255");
        const auto y = CgatsNumber(cells[2]);
        if (!y) return Failed(at + "Y '" + cells[2] + "' is no number");
        readings.push_back({*channel, static_cast<double>(*level), *y});
    }
    return {std::move(readings), {}};
}

TReadingsResult ReadingsFromText(const std::string& text)
{
    // A CGATS file begins with its identifier, which holds no comma.
    const std::string firstLine = text.substr(0, text.find_first_of("\r\n"));
    if (firstLine.find(',') != std::string::npos) return ReadingsFromCsv(text);
    return ReadingsFromCgats(text);
}
