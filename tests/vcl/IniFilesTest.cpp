// The reader's lookup rules and the choices it makes where the rules leave room.
#include "vcl/IniFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string Fixtures = VASTREL_INI_FIXTURES;
const std::string NotFound = "<default>";

// On Windows the system's profile reader looks values up. A row where it reads a file otherwise than
// the program's own reader expects each reader's answer on its platform.
std::string ProgramOrWindows(const std::string& program, const std::string& windows)
{
#ifdef _WIN32
    (void)program;
    return windows;
#else
    (void)windows;
    return program;
#endif
}

// Every value text of the measurement file's format, as it stands after the '=', with the integer
// read and the level kept (the low byte). An absent text means the key is missing.
struct ValueRow {
    std::optional<std::string> text;
    int integer;
    int level;
};

const std::vector<ValueRow> ValueTable = {
    {std::nullopt, 200, 200},
    {"", 200, 200},
    {"0", 0, 0},
    {"255", 255, 255},
    {"256", 256, 0},
    {"300", 300, 44},
    {"-1", -1, 255},
    {"-56", -56, 200},
    {"+7", 7, 7},
    {"007", 7, 7},
    {"0x1F", 31, 31},
    {"0X1f", 31, 31},
    {"$FF", 255, 255},
    {"x7F", 127, 127},
    {"-$10", -16, 240},
    {"-0x5", -5, 251},
    {"0x100", 256, 0},
    {"$FFFFFFFF", -1, 255},
    {"$0000000FF", 255, 255},
    {"$123456789", 200, 200},
    {"2147483647", INT_MAX, 255},
    {"2147483648", 200, 200},
    {"-2147483648", INT_MIN, 0},
    {"-2147483649", 200, 200},
    {"0x", 200, 200},
    {"$", 200, 200},
    {"-", 200, 200},
    {"12ab", 200, 200},
    {"1.5", 200, 200},
    {"1 2", 200, 200},
    {"'99'", 99, 99},
    {"\"99\"", 99, 99},
    {"   42   ", 42, 42},
    {"\t42\t", 42, 42},
    // Beyond the cases above, from the same conversion rules.
    {"X7f", 127, 127},
    {"+$10", 16, 16},
    {"-0", 0, 0},
    {"00000000000000000001", 1, 1},
    {"$000000000001", 1, 1},
    {"0x-5", 200, 200},
    {"- 5", 200, 200},
    {"1e3", 200, 200},
    {"$G1", 200, 200},
    {"' 42'", 42, 42},   // the conversion skips leading blanks kept by the quotes
    {"' 42 '", 200, 200}, // but not trailing ones
};

TEST(IniFileReadInteger, ValueTable)
{
    const TempDir dir;
    std::string contents = "[R]\n";
    for (std::size_t row = 0; row < ValueTable.size(); ++row)
        if (ValueTable[row].text) contents += "row" + std::to_string(row) + "=" + *ValueTable[row].text + "\n";
    const TIniFile file(dir.Write("Vastrel.ini", contents));

    for (std::size_t row = 0; row < ValueTable.size(); ++row) {
        const ValueRow& expected = ValueTable[row];
        const int integer = file.ReadInteger("R", "row" + std::to_string(row), 200);
        EXPECT_EQ(integer, expected.integer) << "row " << row << ": " << expected.text.value_or("<absent>");
        EXPECT_EQ(static_cast<std::uint8_t>(integer), expected.level) << "row " << row << ": " << expected.text.value_or("<absent>");
    }
    EXPECT_EQ(TIniFile(dir.Path("absent.ini")).ReadInteger("R", "row2", 200), 200) << "file absent";
}

struct LookupRow {
    const char* fixture;
    std::string section;
    std::string key;
    std::string expected; // NotFound where the default comes back
};

const std::vector<LookupRow> LookupTable = {
    // Names compare without regard to ASCII case; blanks around names and values are ignored.
    {"case_and_blanks.ini", "R", "50_gradation_0_degree", "42"},
    {"case_and_blanks.ini", "r", "50_Gradation_0_Degree", "42"},
    {"case_and_blanks.ini", "R", "key with blanks", "inner words"},
    {"case_and_blanks.ini", "R", "key  with blanks", NotFound},
    {"case_and_blanks.ini", "R", "tab_key", "7"},
    // Only a matching pair of quotes is removed, and only the outermost.
    {"quotes.ini", "Q", "double", "99"},
    {"quotes.ini", "Q", "single", "99"},
    {"quotes.ini", "Q", "mixed", "\"99'"},
    {"quotes.ini", "Q", "lone", "\""},
    {"quotes.ini", "Q", "blanks_inside", " 42 "},
    {"quotes.ini", "Q", "blanks_outside", "7"},
    {"quotes.ini", "Q", "empty_quotes", ""},
    {"quotes.ini", "Q", "inner", "a\"b"},
    // A key is found only in its own section; lines before the first section belong to none.
    {"wrong_section.ini", "R", "only_in_g", NotFound},
    {"wrong_section.ini", "G", "only_in_g", "5"},
    {"wrong_section.ini", "R", "only_in_r", "6"},
    {"wrong_section.ini", "R", "before_any_section", NotFound},
    {"wrong_section.ini", "B", "only_in_g", NotFound},
    // The first section of a name and the first line of a key count.
    {"repeated_sections.ini", "R", "a", "first"},
    {"repeated_sections.ini", "R", "c", NotFound},
    {"repeated_sections.ini", "G", "b", "1"},
    // No comment syntax: such lines are keys that nobody asks for, a note after a value is value.
    {"comments.ini", "R", "50_gradation_0_degree", "3"},
    {"comments.ini", "R", ";50_gradation_0_degree", "1"},
    {"comments.ini", "R", "with_note", "42 ; note"},
    // CR, LF and CRLF each end a line, in any mixture.
    {"crlf.ini", "R", "a", "1"},
    {"crlf.ini", "R", "b", "2"},
    {"crlf.ini", "G", "a", "3"},
    {"cr_only.ini", "R", "b", "2"},
    {"cr_only.ini", "G", "a", "3"},
    {"mixed_line_ends.ini", "R", "a", "1"},
    {"mixed_line_ends.ini", "R", "b", "2"},
    {"mixed_line_ends.ini", "R", "c", "3"},
    {"mixed_line_ends.ini", "G", "a", "4"},
    // A byte-order mark counts only at the very start of the file.
    {"bom.ini", "R", "a", "1"},
    {"bom.ini", "G", "b", NotFound},
    // Windows: a byte-order mark elsewhere is a character of the text, read as UTF-8, so no ANSI name spells it.
    {"bom.ini", "G", "\xEF\xBB\xBF" "b", ProgramOrWindows("2", NotFound)},
    // Windows: after a byte-order mark the whole file is UTF-8, and a byte that is no UTF-8 reads as '?'.
    {"bom_non_ascii.ini", "R", "k", ProgramOrWindows("\xC4", "?")},
    // Bytes outside ASCII are single bytes compared exactly, never case-folded.
    {"non_ascii.ini", "\xC4", "\xE4", "lower"},
    {"non_ascii.ini", "\xE4", "\xE4", NotFound},
    {"non_ascii.ini", "\xC4", "\xC4", NotFound},
    {"non_ascii.ini", "R", "K\xE9Y", "\xC9t\xE9"},
    {"non_ascii.ini", "R", "K\xC9Y", NotFound},
    // A NUL byte ends its line's content; the line itself ends at its line end.
    {"nul_byte.ini", "R", "a", "12"},
    // Windows: a NUL byte in a key's name is passed over, and the value after it read.
    {"nul_byte.ini", "R", "b", ProgramOrWindows("", "5")},
    {"nul_byte.ini", "R", "e", NotFound},
    {"nul_byte.ini", "R", "c", "7"},
    {"nul_byte.ini", "G", "d", "1"},
    // The end of the file ends the last line.
    {"no_final_newline.ini", "R", "last", "42"},
    // A line without '=' holds a key with an empty value, and it is that key's first line.
    // Windows: such a key has no value at all and gives the default.
    {"key_without_equals.ini", "R", "bare", ProgramOrWindows("", NotFound)},
    {"key_without_equals.ini", "R", "spaced bare", ProgramOrWindows("", NotFound)},
    // A section's name runs to the first ']', or to the line's end without one.
    {"section_headers.ini", "R", "a", "1"},
    // Windows: a line without ']' starts no section, and a name runs to the line's last ']'.
    {"section_headers.ini", "G", "b", ProgramOrWindows("2", NotFound)},
    {"section_headers.ini", "R", "b", ProgramOrWindows(NotFound, "2")},
    {"section_headers.ini", "B", "c", ProgramOrWindows("3", NotFound)},
    {"section_headers.ini", "B ]x", "c", ProgramOrWindows(NotFound, "3")},
};

TEST(IniFileReadString, LookupRulesAndChoicesByFixture)
{
    for (const LookupRow& row : LookupTable) {
        const TIniFile file(Fixtures + "/" + row.fixture);
        EXPECT_EQ(file.ReadString(row.section, row.key, NotFound), row.expected)
            << row.fixture << " [" << row.section << "] " << row.key;
    }
}

TEST(IniFileReadInteger, ValuesThatAreNoIntegersGiveTheDefault)
{
    EXPECT_EQ(TIniFile(Fixtures + "/comments.ini").ReadInteger("R", "with_note", 200), 200);
    EXPECT_EQ(TIniFile(Fixtures + "/key_without_equals.ini").ReadInteger("R", "bare", 200), 200);
    EXPECT_EQ(TIniFile(Fixtures + "/nul_byte.ini").ReadInteger("R", "a", 200), 12);
}

struct LongValueRow {
    const char* name;
    std::string text; // as it stands after the '='
    std::string expected;
};

TEST(IniFileReadString, AtMost2047CharactersOfAValueAreRead)
{
    const std::string full(2047, 'v');
    const std::string megabyte(1 << 20, 'v');
    const std::vector<LongValueRow> rows = {
        {"2047 characters", full, full},
        {"2048 characters", full + "w", full},
        // Windows: the quotes count among the 2047 characters read, so the last one inside them is cut.
        {"2047 within quotes", "'" + full + "'", ProgramOrWindows(full, full.substr(1))},
        {"2048 within quotes", "\"" + full + "w\"", full},
        {"a megabyte", megabyte, full},
        {"a megabyte within quotes", "'" + megabyte + "'", full},
        {"short, then a megabyte of blanks", "42" + std::string(1 << 20, ' '), "42"},
        {"quoted, a megabyte of blanks inside", "'42" + std::string(1 << 20, ' ') + "'", "42" + std::string(2045, ' ')},
        {"quoted, a megabyte of blanks after", "'42'" + std::string(1 << 20, '\t'), "42"},
        {"blanks, then a character far away", "42" + std::string(1 << 20, ' ') + "x", "42" + std::string(2045, ' ')},
    };
    const TempDir dir;
    for (const LongValueRow& row : rows) {
        const TIniFile file(dir.Write("long.ini", "[R]\nkey=" + row.text + "\nnext=1\n"));
        const std::string value = file.ReadString("R", "key", NotFound);
        EXPECT_EQ(value.size(), row.expected.size()) << row.name;
        EXPECT_TRUE(value == row.expected) << row.name;
        EXPECT_EQ(file.ReadString("R", "next", NotFound), "1") << row.name;
    }
}

TEST(IniFileReadString, NamesAndValuesLongerThanAReadAreFound)
{
    const std::string megabyteOfBlanks(1 << 20, ' ');
    const TempDir dir;
    const TIniFile file(dir.Write("long_names.ini",
        "[" + megabyteOfBlanks + "R" + megabyteOfBlanks + "]\n" +
        megabyteOfBlanks + "key" + megabyteOfBlanks + "=" + megabyteOfBlanks + "5\n" +
        std::string(1 << 20, 'x') + "=not a wanted key\n" +
        "other=6\n"));
    EXPECT_EQ(file.ReadString("R", "key", NotFound), "5");
    EXPECT_EQ(file.ReadString("R", "other", NotFound), "6");
}

// The file is read in chunks; a section line or a key line split between two chunks reads the
// same as any other. The padding moves the two lines across every offset near the first boundary.
TEST(IniFileReadString, LinesAcrossReadBoundariesAreReadWhole)
{
    const std::string lines = "  [ r ]  \n  Key_Name  =  \"42\"  \r\n";
    const TempDir dir;
    for (std::size_t shift = 0; shift <= lines.size() + 1; ++shift) {
        const std::size_t boundary = 64 * 1024;
        std::string padding(boundary - shift, 'p');
        padding.front() = ';';
        padding.back() = '\n';
        const TIniFile file(dir.Write("boundary.ini", padding + lines + "after=1\n"));
        EXPECT_EQ(file.ReadString("R", "key_name", NotFound), "42") << "shift " << shift;
        EXPECT_EQ(file.ReadString("R", "after", NotFound), "1") << "shift " << shift;
    }
}

TEST(IniFile, MakingAReaderLeavesTheFileAlone)
{
    const TempDir dir;
    const std::string path = dir.Path("Vastrel.ini");
    const TIniFile file(path);
    EXPECT_EQ(file.FileName(), path);
    EXPECT_EQ(file.ReadInteger("R", "50_gradation_0_degree", 200), 200);
    EXPECT_FALSE(std::filesystem::exists(path)) << "reading must not create the file";
}

} // namespace
