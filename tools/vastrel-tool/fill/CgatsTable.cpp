#include "tools/vastrel-tool/fill/CgatsTable.h"

#include "tools/vastrel-tool/cli/TextContent.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

struct TWord {
    std::string Text;
    std::size_t Line = 0;
    bool Quoted = false;
};

struct TLine {
    std::vector<TWord> Words;
    std::size_t Number = 0;
};

// The lines that hold words, with their words; an unclosed quote is reported by its line.
std::optional<std::vector<TLine>> SplitLines(const std::string& text, std::string& error)
{
    std::vector<TLine> lines;
    TLine current{{}, 1};
    std::size_t i = 0;
    const auto endLine = [&] {
        if (!current.Words.empty()) lines.push_back(current);
        current = TLine{{}, current.Number + 1};
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            endLine();
        } else if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '#') {
            while (i < text.size() && text[i] != '\r' && text[i] != '\n') ++i;
        } else if (c == '"') {
            const std::size_t close = text.find('"', i + 1);
            const std::size_t lineEnd = text.find_first_of("\r\n", i + 1);
            if (close == std::string::npos || close > lineEnd) {
                error = "line " + std::to_string(current.Number) + ": a quoted text is not closed";
                return std::nullopt;
            }
            current.Words.push_back({text.substr(i + 1, close - i - 1), current.Number, true});
            i = close + 1;
        } else {
            const std::size_t end = std::min(text.find_first_of(" \t\r\n#\"", i), text.size());
            current.Words.push_back({text.substr(i, end - i), current.Number, false});
            i = end;
        }
    }
    endLine();
    return lines;
}

bool Is(const TWord& word, const char* keyword) { return !word.Quoted && word.Text == keyword; }

std::string AtLine(std::size_t line, const std::string& problem) { return "line " + std::to_string(line) + ": " + problem; }

std::optional<std::size_t> WholeNumber(const std::string& text)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<std::size_t> TCgatsTable::FieldIndex(const std::string& field) const
{
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        if (Fields[i] == field) return i;
    }
    return std::nullopt;
}

TCgatsResult ReadCgatsTable(const std::string& text)
{
    std::string error;
    const auto lines = SplitLines(text, error);
    if (!lines) return {std::nullopt, error};
    if (lines->empty()) return {std::nullopt, "the file is empty"};

    enum class TPart { Keywords, Fields, Data, Done } part = TPart::Keywords;
    TCgatsTable table;
    std::vector<std::string> values;
    std::size_t lastLine = 0;
    bool sawFields = false;
    for (std::size_t l = 1; l < lines->size() && part != TPart::Done; ++l) {
        const TLine& line = (*lines)[l];
        lastLine = line.Number;
        for (std::size_t w = 0; w < line.Words.size() && part != TPart::Done; ++w) {
            const TWord& word = line.Words[w];
            switch (part) {
            case TPart::Keywords:
                if (Is(word, "BEGIN_DATA_FORMAT")) {
                    part = TPart::Fields;
                    sawFields = true;
                } else if (Is(word, "BEGIN_DATA")) {
                    if (!sawFields) return {std::nullopt, AtLine(line.Number, "BEGIN_DATA before the fields are named")};
                    part = TPart::Data;
                } else if (w == 0) {
                    const std::string value = line.Words.size() > 1 ? line.Words[1].Text : std::string();
                    table.Keywords.emplace(word.Text, value);
                    w = line.Words.size();
                }
                break;
            case TPart::Fields:
                if (Is(word, "END_DATA_FORMAT")) part = TPart::Keywords;
                else table.Fields.push_back(word.Text);
                break;
            case TPart::Data:
                if (Is(word, "END_DATA")) part = TPart::Done;
                else values.push_back(word.Text);
                break;
            case TPart::Done: break;
            }
        }
    }
    if (!sawFields) return {std::nullopt, "no BEGIN_DATA_FORMAT: the file names no fields"};
    if (part == TPart::Fields) return {std::nullopt, "END_DATA_FORMAT is missing"};
    if (part == TPart::Keywords) return {std::nullopt, "no BEGIN_DATA: the file holds no data"};
    if (part == TPart::Data) return {std::nullopt, AtLine(lastLine, "END_DATA is missing")};
    if (table.Fields.empty()) return {std::nullopt, "the list of fields is empty"};

    const std::size_t fields = table.Fields.size();
    if (const auto declared = table.Keywords.find("NUMBER_OF_FIELDS"); declared != table.Keywords.end()) {
        if (WholeNumber(declared->second) != fields)
            return {std::nullopt, "NUMBER_OF_FIELDS is " + Printable(declared->second) + " but " + std::to_string(fields) + " fields are named"};
    }
    if (values.size() % fields != 0)
        return {std::nullopt, std::to_string(values.size()) + " values are no whole number of sets of " + std::to_string(fields)};
    for (std::size_t first = 0; first < values.size(); first += fields)
        table.Sets.emplace_back(values.begin() + static_cast<std::ptrdiff_t>(first), values.begin() + static_cast<std::ptrdiff_t>(first + fields));
    if (const auto declared = table.Keywords.find("NUMBER_OF_SETS"); declared != table.Keywords.end()) {
        if (WholeNumber(declared->second) != table.Sets.size())
            return {std::nullopt, "NUMBER_OF_SETS is " + Printable(declared->second) + " but the data hold " + std::to_string(table.Sets.size()) + " sets"};
    }
    return {std::move(table), {}};
}

std::optional<double> CgatsNumber(const std::string& text)
{
    // from_chars takes no '+' and would take "inf" and "nan", which are no readings.
    std::string_view digits = text;
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-')) return std::nullopt;
    }
    if (digits.find_first_of("iInNxXpP") != std::string_view::npos) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}
