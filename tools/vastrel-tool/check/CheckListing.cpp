#include "tools/vastrel-tool/check/CheckListing.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/Wording.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string_view>

namespace {

constexpr std::size_t TextColumnLimit = 16;
constexpr std::size_t ListingBlockBytes = 64 * 1024;

std::string DescribeCharacter(char c)
{
    if (c == ' ') return "a blank";
    if (c == '\t') return "a tab";
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        return std::string("byte ") + hex;
    }
    return std::string("'") + c + "'";
}

// Appends the number in decimal, followed by blanks up to the width.
void AppendNumber(std::string& text, std::uint64_t number, std::size_t width = 0)
{
    char digits[std::numeric_limits<std::uint64_t>::digits10 + 1];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    text.append(digits, length);
    if (length < width) text.append(width - length, ' ');
}

// A key may be repeated on thousands of lines.
std::string LineList(const std::vector<std::uint64_t>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += ", ";
        AppendNumber(text, lines[i]);
    }
    return text;
}

std::string IgnoredNote(const TKeyCheck& key)
{
    if (key.IgnoredLines.empty()) return {};
    const bool one = key.IgnoredLines.size() == 1;
    return std::string("; ") + (one ? "line " : "lines ") + LineList(key.IgnoredLines) +
           (one ? " repeats the key and is" : " repeat the key and are") + " never read";
}

std::string Styled(const TTerminalStyle& style, const TKeyCheck& key, const std::string& text)
{
    switch (key.Outcome) {
    case TKeyOutcome::AsWritten: return key.IgnoredLines.empty() ? style.Good(text) : style.Warning(text);
    case TKeyOutcome::Wrapped: return style.Warning(text);
    case TKeyOutcome::Missing:
    case TKeyOutcome::Invalid: break;
    }
    return style.Bad(text);
}

// Whether a name can show every byte of the text without quotes. Every byte is looked at, without
// stopping at the first that cannot be shown, in a loop the compiler turns into vector
// instructions: names run to thousands of bytes, every one of which decides the quotes.
bool EveryByteShowsWithoutQuotes(const std::string& text)
{
    unsigned char every = 1;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool digit = static_cast<unsigned char>(byte - '0') <= 9;
        const bool letter = static_cast<unsigned char>((byte | 0x20) - 'a') <= 'z' - 'a'; // letter case is bit 0x20
        const bool sign = byte == '$' || byte == '+' || byte == '-' || byte == '.' || byte == '_';
        every &= static_cast<unsigned char>(digit | letter | sign);
    }
    return every != 0;
}

// Appends the text as DisplayText shows it.
void AppendDisplayText(std::string& shown, const std::string& text, std::size_t maxLength)
{
    const bool plain = !text.empty() && EveryByteShowsWithoutQuotes(text);
    const std::string_view cut = text.size() > maxLength ? "..." : "";
    if (plain) {
        shown.append(text, 0, maxLength).append(cut); // nothing in it to escape
        return;
    }
    shown += '"';
    for (const char c : std::string_view(text).substr(0, maxLength)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            shown += hex;
        } else {
            shown += c;
        }
    }
    shown.append(cut) += '"';
}

// Appends what the listing says of a line never read. Pieces are appended to one text, as a file
// may hold hundreds of thousands of such lines.
void AppendUnreadDescription(std::string& text, const TUnreadLine& line)
{
    const auto appendName = [&] {
        AppendDisplayText(text, line.Name, 40);
        if (line.NameCut) text += "...";
    };
    switch (line.Kind) {
    case TUnreadKind::KeyOutsideSections:
        appendName();
        text += ": key before the first section";
        break;
    case TUnreadKind::UnknownSection:
        text += "[";
        appendName();
        text += "]: unknown section";
        break;
    case TUnreadKind::RepeatedSection:
        text += "[";
        appendName();
        text.append("]: repeats the section of line ").append(std::to_string(line.FirstLine)).append(", only the first is read");
        break;
    case TUnreadKind::UnknownKey:
        appendName();
        text += " in [";
        AppendDisplayText(text, line.Section, 40);
        text += "]: unknown key";
        break;
    }
    if (!line.Hint.empty()) text.append("; ").append(line.Hint);
}

void WriteSummary(std::ostream& out, const TMeasurementCheck& check, const TTerminalStyle& style)
{
    const auto count = [&](TKeyOutcome outcome) {
        return std::count_if(check.Keys.begin(), check.Keys.end(), [&](const TKeyCheck& key) { return key.Outcome == outcome; });
    };
    const auto repeated = std::count_if(check.Keys.begin(), check.Keys.end(), [](const TKeyCheck& key) { return !key.IgnoredLines.empty(); });
    out << check.Keys.size() << " keys: " << count(TKeyOutcome::AsWritten) << " as written, " << count(TKeyOutcome::Missing)
        << " missing, " << count(TKeyOutcome::Invalid) << " invalid, " << count(TKeyOutcome::Wrapped) << " wrapped, "
        << repeated << " repeated; " << check.Unread.size() << (check.Unread.size() == 1 ? " line" : " lines")
        << " never read.\n";
    out << (check.Clean() ? style.Good("The program reads every value as written.")
                          : style.Bad("The program substitutes, wraps or ignores some of this file."))
        << "\n";
}

} // namespace

std::string InvalidReason(const TKeyCheck& key)
{
    const std::string text = key.Text.value_or(std::string());
    if (!key.LineHasEquals) return "the line has no '='";
    if (text.empty()) return "empty";
    switch (key.Conversion.Error) {
    case TIntTextError::None: return {};
    case TIntTextError::NoDigits: return "no digits after " + DisplayText(text, TextColumnLimit);
    case TIntTextError::UnexpectedCharacter:
        return "stops at " + DescribeCharacter(text[key.Conversion.Position]) + ", character " + std::to_string(key.Conversion.Position + 1);
    case TIntTextError::TooManyDigits: return "more than eight hexadecimal digits";
    case TIntTextError::OutOfRange: return "out of range -2147483648..2147483647";
    }
    return {};
}

std::string KeyVerdict(const TKeyCheck& key)
{
    std::string verdict;
    switch (key.Outcome) {
    case TKeyOutcome::AsWritten: verdict = "as written"; break;
    case TKeyOutcome::Missing: verdict = "missing: " + std::to_string(MissingLevel) + " used"; break;
    case TKeyOutcome::Invalid: verdict = "invalid (" + InvalidReason(key) + "): " + std::to_string(MissingLevel) + " used"; break;
    case TKeyOutcome::Wrapped:
        verdict = "wrapped: " + std::to_string(*key.Conversion.Value) + " is outside 0..255, its low byte " +
                  std::to_string(key.Level) + " is used";
        break;
    }
    return verdict + IgnoredNote(key);
}

std::string DisplayText(const std::string& text, std::size_t maxLength)
{
    std::string shown;
    AppendDisplayText(shown, text, maxLength);
    return shown;
}

void WriteCheckListing(std::ostream& out, const std::string& path, const TMeasurementCheck& check, const TTerminalStyle& style)
{
    std::vector<std::string> keys, texts;
    std::size_t keyWidth = 3, textWidth = 4;
    for (const TKeyCheck& key : check.Keys) {
        keys.push_back("[" + key.Section + "] " + key.Key);
        texts.push_back(key.Text ? DisplayText(*key.Text, TextColumnLimit) : "-");
        keyWidth = std::max(keyWidth, keys.back().size());
        textWidth = std::max(textWidth, texts.back().size());
    }

    out << style.Strong("Measurement file: " + path) << "\n\n";
    out << style.Strong(Padded("Key", keyWidth) + "  Line  " + Padded("Text", textWidth) + "  Level  Outcome") << "\n";
    for (std::size_t i = 0; i < check.Keys.size(); ++i) {
        const TKeyCheck& key = check.Keys[i];
        out << Padded(keys[i], keyWidth) << "  " << Padded(key.Line ? std::to_string(*key.Line) : "-", 4, true) << "  "
            << Padded(texts[i], textWidth) << "  " << Padded(std::to_string(key.Level), 5, true) << "  "
            << Styled(style, key, KeyVerdict(key)) << "\n";
    }

    if (!check.Unread.empty()) {
        out << "\n" << style.Strong("Lines the program never reads:") << "\n";
        // A file may hold hundreds of thousands of such lines: they are written a block at a time,
        // not piece by piece.
        std::string lines, description;
        for (const TUnreadLine& line : check.Unread) {
            description.clear();
            AppendUnreadDescription(description, line);
            lines += "  line ";
            AppendNumber(lines, line.Line, 4);
            lines.append("  ").append(style.Warning(description)) += '\n';
            if (lines.size() >= ListingBlockBytes) {
                out << lines;
                lines.clear();
            }
        }
        out << lines;
    }
    out << "\n";
    WriteSummary(out, check, style);
}
