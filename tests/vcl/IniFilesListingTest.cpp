// The line listing: the same splitting as the lookups, with line numbers and the lines that count.
#include "vcl/IniFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string Fixtures = VASTREL_INI_FIXTURES;

struct Listed {
    char kind; // 'S' section, 'K' key
    std::uint64_t number;
    std::string name;
    std::string value;
    bool hasEquals;
    bool counts;
    friend bool operator==(const Listed&, const Listed&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Listed& line)
    {
        return out << line.kind << line.number << " '" << line.name << "'='" << line.value << "'"
                   << (line.hasEquals ? "" : " no '='") << (line.counts ? " counts" : "");
    }
};

std::vector<Listed> ListLines(const std::string& path)
{
    std::vector<Listed> lines;
    const TIniFileStatus status = TIniFile(path).ReadLines([&](const TIniLine& line) {
        lines.push_back({line.Kind == TIniLine::TKind::Section ? 'S' : 'K', line.Number, line.Name, line.Value,
                         line.HasEquals, line.Counts});
    });
    EXPECT_EQ(status.Code, TIniFileStatus::TCode::Read) << path;
    return lines;
}

struct ListingRow {
    const char* fixture;
    std::vector<Listed> expected;
};

TEST(IniFileReadLines, NumbersLinesAndMarksWhatLookupsFind)
{
    const std::vector<ListingRow> rows = {
        // CR, LF and CRLF each end one line.
        {"crlf.ini", {{'S', 1, "R", "", false, true}, {'K', 2, "a", "1", true, true}, {'K', 3, "b", "2", true, true},
                      {'S', 4, "G", "", false, true}, {'K', 5, "a", "3", true, true}}},
        {"cr_only.ini", {{'S', 1, "R", "", false, true}, {'K', 2, "a", "1", true, true}, {'K', 3, "b", "2", true, true},
                         {'S', 4, "G", "", false, true}, {'K', 5, "a", "3", true, true}}},
        // "[R] CR a=1 LF b=2 CRLF LF CR c=3 LF CR [G] LF CR a=4": LF CR is two line ends.
        {"mixed_line_ends.ini", {{'S', 1, "R", "", false, true}, {'K', 2, "a", "1", true, true}, {'K', 3, "b", "2", true, true},
                                 {'K', 6, "c", "3", true, true}, {'S', 8, "G", "", false, true}, {'K', 10, "a", "4", true, true}}},
        // The mark counts only at the very start; later it is part of a name.
        {"bom.ini", {{'S', 1, "R", "", false, true}, {'K', 2, "a", "1", true, true}, {'S', 3, "G", "", false, true},
                     {'K', 4, "\xEF\xBB\xBF" "b", "2", true, true}}},
        // A NUL byte ends a line's content; a line starting with one is no line at all.
        {"nul_byte.ini", {{'S', 1, "R", "", false, true}, {'K', 2, "a", "12", true, true}, {'K', 3, "b", "", false, true},
                          {'K', 5, "c", "7", true, true}, {'S', 6, "G", "", false, true}, {'K', 7, "d", "1", true, true}}},
        // The first section of a name and the first line of a key count, whatever the letter case.
        {"repeated_sections.ini", {{'S', 1, "R", "", false, true}, {'K', 2, "a", "first", true, true},
                                   {'K', 3, "A", "second", true, false}, {'S', 4, "G", "", false, true},
                                   {'K', 5, "b", "1", true, true}, {'S', 6, "r", "", false, false},
                                   {'K', 7, "a", "third", true, false}, {'K', 8, "c", "only_in_second_r", true, false}}},
        {"key_without_equals.ini", {{'S', 1, "R", "", false, true}, {'K', 2, "bare", "", false, true},
                                    {'K', 3, "bare", "5", true, false}, {'K', 4, "spaced bare", "", false, true}}},
        {"section_headers.ini", {{'S', 1, "R", "", false, true}, {'K', 2, "a", "1", true, true}, {'S', 3, "G", "", false, true},
                                 {'K', 4, "b", "2", true, true}, {'S', 5, "B", "", false, true}, {'K', 6, "c", "3", true, true}}},
    };
    for (const ListingRow& row : rows) EXPECT_EQ(ListLines(Fixtures + "/" + row.fixture), row.expected) << row.fixture;
}

TEST(IniFileReadLines, KeysBeforeTheFirstSectionNeverCount)
{
    const TempDir dir;
    const std::vector<Listed> expected = {{'K', 1, "a", "1", true, false}, {'S', 2, "R", "", false, true},
                                          {'K', 3, "a", "2", true, true}};
    EXPECT_EQ(ListLines(dir.Write("before.ini", "a=1\n[R]\na=2\n")), expected);
}

TEST(IniFileReadLines, NamesLongerThanAValueAreCutAndNeverCount)
{
    const TempDir dir;
    const std::string longName(3000, 'k');
    std::vector<TIniLine> lines;
    TIniFile(dir.Write("long.ini", "[R]\n  " + longName + "  = 5\n" + longName + "=6\n")).ReadLines([&](const TIniLine& line) {
        lines.push_back(line);
    });
    ASSERT_EQ(lines.size(), 3u);
    for (const TIniLine& key : {lines[1], lines[2]}) {
        EXPECT_EQ(key.Name, longName.substr(0, 2047));
        EXPECT_TRUE(key.NameCut);
        EXPECT_FALSE(key.Counts);
    }
    EXPECT_EQ(lines[1].Value, "5");
}

TEST(IniFileReadLines, StopsAtTheLineTheVisitorSaysFalseTo)
{
    const TempDir dir;
    const std::string path = dir.Write("stop.ini", "[R]\na=1\nb\n[G]\na=2\n");
    for (const std::uint64_t last : {1u, 2u, 3u, 4u, 5u}) {
        std::vector<std::uint64_t> numbers;
        const TIniFileStatus status = TIniFile(path).ReadLinesWhile([&](const TIniLine& line) {
            numbers.push_back(line.Number);
            return line.Number != last;
        });
        EXPECT_EQ(status.Code, TIniFileStatus::TCode::Read);
        std::vector<std::uint64_t> expected;
        for (std::uint64_t number = 1; number <= last; ++number) expected.push_back(number);
        EXPECT_EQ(numbers, expected) << "stopping at line " << last;
    }
}

TEST(IniFileReadLines, TellsWhyAFileCannotBeRead)
{
    const TempDir dir;
    std::filesystem::create_directory(dir.Path("folder.ini"));
    const auto statusOf = [](const std::string& path) { return TIniFile(path).ReadLines([](const TIniLine&) {}); };

    const TIniFileStatus missing = statusOf(dir.Path("missing.ini"));
    EXPECT_EQ(missing.Code, TIniFileStatus::TCode::CannotOpen);
    EXPECT_EQ(missing.SystemError, ENOENT);
    EXPECT_EQ(statusOf(dir.Path("folder.ini")).Code, TIniFileStatus::TCode::NotARegularFile);
    EXPECT_EQ(statusOf("/dev/null").Code, TIniFileStatus::TCode::NotARegularFile);
    EXPECT_EQ(statusOf(dir.Write("empty.ini", "")).Code, TIniFileStatus::TCode::Read);
}

} // namespace
