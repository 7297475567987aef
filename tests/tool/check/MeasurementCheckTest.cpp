// The check's analysis: where each key stands, what the program makes of it, and what it never reads.
#include "tools/vastrel-tool/check/MeasurementCheck.h"

#include "picture/MeasurementFile.h"
#include "support/TempDir.h"
#include "vcl/IniFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string ToolFixtures = VASTREL_TOOL_FIXTURES;
const std::string DataDir = VASTREL_DATA_DIR;

const TKeyCheck& KeyOf(const TMeasurementCheck& check, const std::string& section, const std::string& key)
{
    const auto found = std::find_if(check.Keys.begin(), check.Keys.end(),
                                    [&](const TKeyCheck& k) { return k.Section == section && k.Key == key; });
    if (found == check.Keys.end()) throw std::runtime_error("no key [" + section + "] " + key);
    return *found;
}

TEST(CheckMeasurementFile, ListsTheSeventyTwoKeysInTheSamplesOrder)
{
    const TCheckResult result = CheckMeasurementFile(DataDir + "/Vastrel.ini");
    ASSERT_EQ(result.Status.Code, TIniFileStatus::TCode::Read);
    ASSERT_EQ(result.Check.Keys.size(), 72u);
    EXPECT_EQ(result.Check.Keys.front().Section, "R");
    EXPECT_EQ(result.Check.Keys.front().Key, "50_gradation_0_degree");
    EXPECT_EQ(result.Check.Keys[8].Key, "150_gradation_0_degree");
    EXPECT_EQ(result.Check.Keys[24].Section, "G");
    EXPECT_EQ(result.Check.Keys.back().Section, "B");
    EXPECT_EQ(result.Check.Keys.back().Key, "255_gradation_70_degree");
}

TEST(CheckMeasurementFile, TheShippedSamplesAreReadAsWritten)
{
    for (const char* sample : {"Vastrel.ini", "samples/ips.ini", "samples/va.ini"}) {
        const TCheckResult result = CheckMeasurementFile(DataDir + "/" + sample);
        ASSERT_EQ(result.Status.Code, TIniFileStatus::TCode::Read) << sample;
        EXPECT_TRUE(result.Check.Clean()) << sample;
        EXPECT_TRUE(result.Check.Unread.empty()) << sample;
        for (const TKeyCheck& key : result.Check.Keys) {
            EXPECT_EQ(key.Outcome, TKeyOutcome::AsWritten) << sample << " [" << key.Section << "] " << key.Key;
            EXPECT_TRUE(key.Line) << sample << " [" << key.Section << "] " << key.Key;
        }
    }
}

struct KeyRow {
    const char* section;
    const char* key;
    std::optional<std::uint64_t> line;
    TKeyOutcome outcome;
    int level;
    TIntTextError error;
    std::vector<std::uint64_t> ignored;
};

struct UnreadRow {
    std::uint64_t line;
    TUnreadKind kind;
    const char* name;
    const char* hint;
};

TEST(CheckMeasurementFile, FindsEachProblemOnItsLine)
{
    const TCheckResult result = CheckMeasurementFile(ToolFixtures + "/every_problem.ini");
    ASSERT_EQ(result.Status.Code, TIniFileStatus::TCode::Read);
    const TMeasurementCheck& check = result.Check;
    EXPECT_FALSE(check.Clean());

    using enum TKeyOutcome;
    using enum TIntTextError;
    const std::vector<KeyRow> keys = {
        {"R", "50_gradation_0_degree", 4, AsWritten, 50, None, {}},
        {"R", "150_gradation_0_degree", 5, Invalid, 200, UnexpectedCharacter, {21}}, // "1.5"; line 21 is in the second [r]
        {"R", "255_gradation_0_degree", 6, Wrapped, 44, None, {}},                    // 300
        {"R", "50_gradation_10_degree", 7, AsWritten, 12, None, {8}},                 // repeated on line 8
        {"R", "255_gradation_10_degree", 11, Invalid, 200, TooManyDigits, {}},        // $123456789
        {"R", "255_gradation_20_degree", 12, Invalid, 200, OutOfRange, {}},           // 2147483648
        {"R", "255_gradation_30_degree", 13, Invalid, 200, NoDigits, {}},             // empty
#ifdef _WIN32
        // Windows' reader takes a line without '=' for a key without a value, whose lookup gives the default.
        {"R", "255_gradation_40_degree", 14, Missing, 200, NoDigits, {}},
#else
        {"R", "255_gradation_40_degree", 14, Invalid, 200, NoDigits, {}},             // no '='
#endif
        {"R", "255_gradation_50_degree", 15, Invalid, 200, NoDigits, {}},             // 0x
        {"R", "50_gradation_20_degree", std::nullopt, Missing, 200, NoDigits, {}},   // only in the unknown [Red]
        {"G", "255_gradation_0_degree", 19, Wrapped, 255, None, {}},                  // -1
        {"B", "50_gradation_0_degree", std::nullopt, Missing, 200, NoDigits, {}},
    };
    for (const KeyRow& row : keys) {
        const TKeyCheck& key = KeyOf(check, row.section, row.key);
        const std::string name = std::string("[") + row.section + "] " + row.key;
        EXPECT_EQ(key.Line, row.line) << name;
        EXPECT_EQ(key.Outcome, row.outcome) << name;
        EXPECT_EQ(key.Level, row.level) << name;
        EXPECT_EQ(key.Conversion.Error, row.error) << name;
        EXPECT_EQ(key.IgnoredLines, row.ignored) << name;
    }
    EXPECT_FALSE(KeyOf(check, "R", "255_gradation_40_degree").LineHasEquals);
    EXPECT_EQ(KeyOf(check, "R", "150_gradation_0_degree").Conversion.Position, 1u);

    const std::vector<UnreadRow> unread = {
        {2, TUnreadKind::KeyOutsideSections, "orphan", ""},
        {9, TUnreadKind::UnknownKey, "150_gradiation_0_degree", "did you mean 150_gradation_0_degree?"},
        {10, TUnreadKind::UnknownKey, "150_gradation_80_degree", "there is no angle 80: the angles are 0 to 70 degrees in steps of 10"},
        {16, TUnreadKind::UnknownSection, "Red", "did you mean [R]?"},
        {20, TUnreadKind::RepeatedSection, "r", ""},
    };
    ASSERT_EQ(check.Unread.size(), unread.size());
    for (std::size_t i = 0; i < unread.size(); ++i) {
        EXPECT_EQ(check.Unread[i].Line, unread[i].line) << i;
        EXPECT_EQ(check.Unread[i].Kind, unread[i].kind) << i;
        EXPECT_EQ(check.Unread[i].Name, unread[i].name) << i;
        EXPECT_EQ(check.Unread[i].Hint, unread[i].hint) << i;
    }
    EXPECT_EQ(check.Unread[1].Section, "R");
    EXPECT_EQ(check.Unread[4].FirstLine, 3u);
}

TEST(CheckMeasurementFile, CommentsAndBlankLinesAreNoFindings)
{
    const TempDir dir;
    std::string file = "; a comment\n# another\n\n   \n";
    for (const char* channel : {"R", "G", "B"}) {
        file += std::string("[") + channel + "]\n; measured on 1 May\n#50_gradation_0_degree=1\n\n";
        for (const int nominal : NominalLevels)
            for (int angle = 0; angle < AngleCount; ++angle) file += GradationKey(nominal, AngleSuffix(angle)) + "=" + std::to_string(nominal) + "\n";
    }
    const TCheckResult result = CheckMeasurementFile(dir.Write("commented.ini", file));
    EXPECT_TRUE(result.Check.Clean());
}

TEST(CheckMeasurementFile, NoticesAWrongNominalLevel)
{
    const TempDir dir;
    const TCheckResult result = CheckMeasurementFile(dir.Write("level.ini", "[R]\n100_gradation_0_degree=1\n"));
    ASSERT_EQ(result.Check.Unread.size(), 1u);
    EXPECT_EQ(result.Check.Unread[0].Hint, "there is no nominal level 100: the levels are 50, 150 and 255");
}

TEST(CheckMeasurementFile, HintsAtUnknownKeysWhateverTheirLengthOrRepeats)
{
    const std::string farTooLong(60, 'x');
    const std::string longOutOfTable = "150_gradation_" + std::string(40, '0') + "80_degree";
    struct Row {
        std::string name;
        std::string hint;
    };
    const std::vector<Row> rows = {
        {"150_gradiation_0_degree", "did you mean 150_gradation_0_degree?"},
        {"150_gradiation_0_degree", "did you mean 150_gradation_0_degree?"}, // the same name again
        {"150_GRADIATION_0_DEGREE", "did you mean 150_gradation_0_degree?"},
        {farTooLong, ""},                                                     // no key is a slip away from it
        {longOutOfTable, "there is no angle 80: the angles are 0 to 70 degrees in steps of 10"},
        {"note", ""},
    };
    std::string file = "[R]\n";
    for (const Row& row : rows) file += row.name + "=1\n";
    const TempDir dir;
    const TCheckResult result = CheckMeasurementFile(dir.Write("Vastrel.ini", file));
    ASSERT_EQ(result.Check.Unread.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(result.Check.Unread[i].Name, rows[i].name) << i;
        EXPECT_EQ(result.Check.Unread[i].Hint, rows[i].hint) << i;
    }
}

TEST(CheckKeys, AFileThatCannotBeReadHasEveryKeyMissing)
{
    const TempDir dir;
    const TMeasurementCheck check = CheckKeys(dir.Path("missing.ini"));
    ASSERT_EQ(check.Keys.size(), 72u);
    for (const TKeyCheck& key : check.Keys) {
        EXPECT_EQ(key.Outcome, TKeyOutcome::Missing) << key.Key;
        EXPECT_EQ(key.Level, MissingLevel) << key.Key;
    }
    EXPECT_TRUE(check.Unread.empty());
}

// Whether a file is clean, and every key's outcome and level, as the whole check finds them; the
// listing holds no more than the first line that spoils the file.
TEST(CheckWhetherClean, AgreesWithTheWholeCheckAndStopsAtTheFirstFault)
{
    const TempDir dir;
    std::string clean;
    for (const char* section : {"R", "G", "B"}) {
        clean += std::string("[") + section + "]\n; a comment\n";
        for (const int nominal : NominalLevels)
            for (int angle = 0; angle < AngleCount; ++angle) clean += GradationKey(nominal, AngleSuffix(angle)) + "=" + std::to_string(nominal) + "\n";
    }
    struct Row {
        std::string path;
        std::size_t unread;  // lines CheckWhetherClean lists as never read
        std::size_t ignored; // and repeats of keys
    };
    const std::vector<Row> rows = {
        {DataDir + "/samples/va.ini", 0, 0},
        {dir.Write("clean.ini", clean), 0, 0},
        {ToolFixtures + "/every_problem.ini", 1, 0},
        {dir.Write("repeat.ini", clean + "[B]\n"), 1, 0},
        {dir.Write("unknown_last.ini", clean + "slip=1\nslip2=2\n"), 1, 0},
        {dir.Write("repeated_key.ini", "[R]\n50_gradation_0_degree=1\n50_gradation_0_degree=2\nunknown=3\n"), 0, 1},
        {dir.Path("missing.ini"), 0, 0},
    };
    for (const Row& row : rows) {
        const TCheckResult whole = CheckMeasurementFile(row.path);
        const TCheckResult until = CheckWhetherClean(row.path);
        EXPECT_EQ(until.Status.Code, whole.Status.Code) << row.path;
        EXPECT_EQ(until.Check.Clean(), whole.Check.Clean()) << row.path;
        ASSERT_EQ(until.Check.Keys.size(), whole.Check.Keys.size()) << row.path;
        for (std::size_t i = 0; i < whole.Check.Keys.size(); ++i) {
            EXPECT_EQ(until.Check.Keys[i].Outcome, whole.Check.Keys[i].Outcome) << row.path << " " << whole.Check.Keys[i].Key;
            EXPECT_EQ(until.Check.Keys[i].Level, whole.Check.Keys[i].Level) << row.path << " " << whole.Check.Keys[i].Key;
        }
        EXPECT_EQ(until.Check.Levels, whole.Check.Levels) << row.path;
        EXPECT_EQ(until.Check.Unread.size(), row.unread) << row.path;
        std::size_t ignored = 0;
        for (const TKeyCheck& key : until.Check.Keys) ignored += key.IgnoredLines.size();
        EXPECT_EQ(ignored, row.ignored) << row.path;
        if (row.unread > 0) {
            EXPECT_EQ(until.Check.Unread.front().Line, whole.Check.Unread.front().Line) << row.path;
            EXPECT_TRUE(until.Check.Unread.front().Hint.empty()) << row.path;
        }
    }
}

TEST(CheckMeasurementFile, AFileThatCannotBeReadGivesItsReasonAndNoKeys)
{
    const TempDir dir;
    const TCheckResult missing = CheckMeasurementFile(dir.Path("missing.ini"));
    EXPECT_EQ(missing.Status.Code, TIniFileStatus::TCode::CannotOpen);
    EXPECT_TRUE(missing.Check.Keys.empty());
    EXPECT_EQ(CheckMeasurementFile(dir.Path("")).Status.Code, TIniFileStatus::TCode::NotARegularFile);
}

// Measurement files as people get them wrong: names in any case, typos, repeats, stray sections,
// every kind of value text and line end.
class RandomMeasurementFile {
public:
    explicit RandomMeasurementFile(std::uint32_t seed) : state_(seed)
    {
        for (const int nominal : NominalLevels)
            for (int angle = 0; angle < AngleCount; ++angle) keys_.push_back(GradationKey(nominal, AngleSuffix(angle)));
    }

    std::string Make()
    {
        static const std::vector<std::string> sections = {"[R]", "[g]", "[ B ]", "[Red]", "[R", "[b] x", "[G]"};
        static const std::vector<std::string> values = {"50", "300", "-1", "1.5", "'99'", "\"7\"", "", "$FF", "0x", "2147483648",
                                                        "12 ; note", " 42 ", "-2147483648", "x7F", "0X1f", "abc", "1 2"};
        static const std::vector<std::string> lineEnds = {"\n", "\r\n", "\r"};
        std::string file = Next() % 8 == 0 ? "\xEF\xBB\xBF" : "";
        const std::uint32_t lines = Next() % 80;
        for (std::uint32_t line = 0; line < lines; ++line) {
            switch (Next() % 10) {
            case 0: file += Pick(sections); break;
            case 1: file += "; comment " + Pick(keys_) + "=1"; break;
            case 2: file += ""; break;
            case 3: file += Pick(keys_) + std::string(1, '\0') + "=5"; break;
            case 4: file += Pick(keys_); break; // no '='
            default: file += std::string(Next() % 3, ' ') + MixedCase(Typo(Pick(keys_))) + (Next() % 2 ? "=" : " = ") + Pick(values);
            }
            file += Pick(lineEnds);
        }
        return file;
    }

private:
    std::uint32_t Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    const std::string& Pick(const std::vector<std::string>& from) { return from[Next() % from.size()]; }
    std::string MixedCase(std::string name)
    {
        for (char& c : name)
            if (Next() % 4 == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return name;
    }
    std::string Typo(std::string name)
    {
        if (Next() % 8 == 0) name.insert(Next() % name.size(), 1, 'i');
        return name;
    }

    std::uint32_t state_;
    std::vector<std::string> keys_;
};

// The file's lines as numbered by an editor: CR, LF and CRLF each end one line.
std::vector<std::string> PhysicalLines(std::string_view file)
{
    if (file.starts_with("\xEF\xBB\xBF")) file.remove_prefix(3);
    std::vector<std::string> lines;
    while (!file.empty()) {
        const std::size_t end = std::min(file.find_first_of("\r\n"), file.size());
        lines.emplace_back(file.substr(0, end));
        file.remove_prefix(std::min(end + (file.substr(end).starts_with("\r\n") ? 2 : 1), file.size()));
    }
    return lines;
}

std::string Folded(std::string text)
{
    for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

TEST(CheckMeasurementFile, AgreesWithTheProgramsReaderOnRandomFiles)
{
    const TempDir dir;
    RandomMeasurementFile random(1999);
    for (int round = 0; round < 400; ++round) {
        const std::string contents = random.Make();
        const std::string path = dir.Write("Vastrel.ini", contents);
        const TIniFile file(path);

        // What the listing says the program reads: the counting key lines of the counting sections.
        std::map<std::pair<std::string, std::string>, std::pair<std::uint64_t, std::string>> listed;
        std::string section;
        file.ReadLines([&](const TIniLine& line) {
            if (line.Kind == TIniLine::TKind::Section) section = line.Counts ? Folded(line.Name) : std::string();
            else if (line.Counts && !section.empty()) listed[{section, Folded(line.Name)}] = {line.Number, line.Value};
        });

        const TCheckResult result = CheckMeasurementFile(path);
        ASSERT_EQ(result.Check.Keys.size(), 72u);
        const TMeasurementCheck keysAlone = CheckKeys(path);
        ASSERT_EQ(keysAlone.Keys.size(), 72u);
        const std::array<TGradationLevels, AngleCount> everyAngle = ReadEveryGradationLevels(path);
        for (int angle = 0; angle < AngleCount; ++angle)
            ASSERT_EQ(everyAngle[static_cast<std::size_t>(angle)], ReadGradationLevels(path, AngleSuffix(angle))) << "round " << round;
        const std::vector<std::string> physical = PhysicalLines(contents);
        for (const TKeyCheck& key : result.Check.Keys) {
            const std::string where = "round " + std::to_string(round) + " [" + key.Section + "] " + key.Key;
            const int integer = file.ReadInteger(key.Section, key.Key, 200);
            const TKeyCheck& alone = keysAlone.Keys[static_cast<std::size_t>(&key - result.Check.Keys.data())];
            ASSERT_EQ(alone.Key, key.Key) << where;
            ASSERT_EQ(alone.Text, key.Text) << where;
            ASSERT_EQ(alone.Level, key.Level) << where;
            ASSERT_EQ(alone.Outcome, key.Outcome) << where;
#ifdef _WIN32
            // Windows' lookups take some of these pieces otherwise than the lines are split
            // (docs/windows-build.md): there the check must tell what the lookups find.
            ASSERT_EQ(key.Level, static_cast<std::uint8_t>(integer)) << where;
            ASSERT_EQ(key.Text.value_or("<absent>"), file.ReadString(key.Section, key.Key, "<absent>")) << where;
            continue;
#endif
            const auto entry = listed.find({Folded(key.Section), Folded(key.Key)});
            const std::optional<std::string> listedValue =
                entry == listed.end() ? std::nullopt : std::optional<std::string>(entry->second.second);

            ASSERT_EQ(StrToIntDef(listedValue.value_or(""), 200), integer) << where;
            ASSERT_EQ(listedValue.value_or("<absent>"), file.ReadString(key.Section, key.Key, "<absent>")) << where;
            ASSERT_EQ(key.Text.value_or("<absent>"), listedValue.value_or("<absent>")) << where;
            ASSERT_EQ(key.Level, static_cast<std::uint8_t>(integer)) << where;
            ASSERT_EQ(key.Line.has_value(), key.Text.has_value()) << where;
            if (!key.Line) continue;
            ASSERT_EQ(*key.Line, entry->second.first) << where;
            ASSERT_LE(*key.Line, physical.size()) << where;
            const std::string line = Folded(physical[*key.Line - 1]);
            ASSERT_EQ(line.substr(line.find_first_not_of(" \t"), key.Key.size()), Folded(key.Key)) << where;
        }
    }
}

} // namespace
