// The streaming reader against a plain reading of the same rules over the whole file in memory,
// on random files made of the bytes the rules care about, some placed across the first read boundary:
// the lookups, the lookup of several keys in one pass, and the line listing with the lines that count.
#include "vcl/IniFiles.h"

#include "support/PlainIniLookUp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace plain_ini;

#ifdef _WIN32
// Windows' profile reader gives the default for a key line without '='.
constexpr BareKey ReadersBareKey = BareKey::Default;
#else
constexpr BareKey ReadersBareKey = BareKey::Empty;
#endif

std::string FoldedName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return folded;
}

struct PlainLine {
    bool section;
    std::uint64_t number;
    std::string name;
    bool nameCut;
    std::string value;
    bool hasEquals;
    bool counts;
    friend bool operator==(const PlainLine&, const PlainLine&) = default;
};

// Every section and key line with its number: CR, LF and CRLF each end one line.
std::vector<PlainLine> PlainListing(std::string_view file)
{
    if (file.starts_with("\xEF\xBB\xBF")) file.remove_prefix(3);
    std::vector<PlainLine> lines;
    std::set<std::string> sections, keys;
    bool inCountingSection = false;
    for (std::uint64_t number = 1; !file.empty(); ++number) {
        const std::size_t end = std::min(file.find_first_of("\r\n"), file.size());
        std::string_view line = file.substr(0, end);
        const bool crlf = file.substr(end).starts_with("\r\n");
        file.remove_prefix(std::min(end + (crlf ? 2 : 1), file.size()));

        line = Trim(line.substr(0, line.find('\0')));
        if (line.empty()) continue;
        if (line.front() == '[') {
            const std::string_view name = Trim(line.substr(1, line.find(']') - 1));
            const bool cut = name.size() > 2047;
            inCountingSection = !cut && sections.insert(FoldedName(name)).second;
            keys.clear();
            lines.push_back({true, number, std::string(name.substr(0, 2047)), cut, "", false, inCountingSection});
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view name = Trim(line.substr(0, equals));
        const bool cut = name.size() > 2047;
        std::string_view value = equals == std::string_view::npos ? std::string_view() : Trim(line.substr(equals + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        const bool counts = inCountingSection && !cut && keys.insert(FoldedName(name)).second;
        lines.push_back({false, number, std::string(name.substr(0, 2047)), cut, std::string(value.substr(0, 2047)),
                         equals != std::string_view::npos, counts});
    }
    return lines;
}

// The value of the key line that counts in the section that counts, as the listing marks them.
std::optional<std::string> CountingValue(const std::vector<PlainLine>& lines, std::string_view section, std::string_view key)
{
    bool inSection = false;
    for (const PlainLine& line : lines) {
        if (line.section) inSection = line.counts && FoldedName(line.name) == FoldedName(section);
        else if (inSection && line.counts && FoldedName(line.name) == FoldedName(key))
            return line.hasEquals || ReadersBareKey == BareKey::Empty ? std::optional<std::string>(line.value) : std::nullopt;
    }
    return std::nullopt;
}

class RandomFile {
public:
    explicit RandomFile(std::uint32_t seed) : state_(seed) {}

    // With acrossTheBoundary the random part starts just before the reader's first 64 KiB ends.
    std::string Make(bool acrossTheBoundary)
    {
        static const std::vector<std::string> pieces = {
            "=", " ", "\r", "\n", "\r\n", "'", "\"", "r", "R", "k", "K", "ka", "KA", "7", ";", "\xC4", "\n[R]\n", "\nka=",
#ifndef _WIN32
            // Where Windows' reader goes its own way (see the lookup table's rows for Windows).
            "[", "]", "\t", std::string(1, '\0'), "\xEF\xBB\xBF", std::string(3000, ' '), std::string(3000, 'x'),
#endif
        };
        std::string file;
        const std::uint32_t count = Next() % 40;
        for (std::uint32_t piece = 0; piece < count; ++piece) file += pieces[Next() % pieces.size()];
        if (!acrossTheBoundary) return file;
        std::string padding(64 * 1024 - Next() % 64, ';');
        padding.back() = '\n';
        return padding + file;
    }

    std::uint32_t Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }

private:
    std::uint32_t state_;
};

TEST(IniFileReadString, AgreesWithAPlainReadingOfTheRules)
{
    const TempDir dir;
    RandomFile random(2024);
    for (int round = 0; round < 3000; ++round) {
        const std::string file = random.Make(round % 2 == 1);
        const std::string path = dir.Write("random.ini", file);
        for (const auto& [section, key] : {std::pair{"R", "ka"}, std::pair{"r", "K"}}) {
            const std::optional<std::string> expected = PlainLookUp(file, section, key, ReadersBareKey);
            const std::string value = TIniFile(path).ReadString(section, key, "<default>");
            ASSERT_EQ(value, expected.value_or("<default>")) << "round " << round << " [" << section << "] " << key;
        }
    }
}

TEST(IniFileReadValues, AgreesWithOneLookUpPerKey)
{
    // Sections and keys the pieces can spell, twice in another case, once twice over.
    const std::vector<TIniKey> keys = {{"R", "ka"}, {"r", "K"}, {"R", "7"}, {"k", "ka"}, {"K", "KA"},
                                       {"R", "ka"}, {"7", "k"}, {"r", ";"}, {"absent", "ka"}};
    const TempDir dir;
    RandomFile random(31337);
    for (int round = 0; round < 3000; ++round) {
        const std::string file = random.Make(round % 2 == 1);
        const std::string path = dir.Write("random.ini", file);
        const std::vector<std::optional<std::string>> values = TIniFile(path).ReadValues(keys);
        ASSERT_EQ(values.size(), keys.size());
        for (std::size_t index = 0; index < keys.size(); ++index) {
            const std::string single = TIniFile(path).ReadString(keys[index].Section, keys[index].Key, "<default>");
            ASSERT_EQ(values[index].value_or("<default>"), single)
                << "round " << round << " [" << keys[index].Section << "] " << keys[index].Key;
        }
    }
}

TEST(IniFileReadLines, AgreesWithAPlainListingAndWithTheLookups)
{
    const TempDir dir;
    RandomFile random(1975);
    for (int round = 0; round < 3000; ++round) {
        const std::string file = random.Make(round % 2 == 1);
        const std::string path = dir.Write("random.ini", file);
        std::vector<PlainLine> listed;
        TIniFile(path).ReadLines([&](const TIniLine& line) {
            listed.push_back({line.Kind == TIniLine::TKind::Section, line.Number, line.Name, line.NameCut, line.Value,
                              line.HasEquals, line.Counts});
        });
        ASSERT_TRUE(listed == PlainListing(file)) << "round " << round;
        for (const auto& [section, key] : {std::pair{"R", "ka"}, std::pair{"r", "K"}, std::pair{"R", "7"}}) {
            const std::string value = TIniFile(path).ReadString(section, key, "<default>");
            ASSERT_EQ(CountingValue(listed, section, key).value_or("<default>"), value) << "round " << round << " [" << section << "] " << key;
        }
    }
}

} // namespace
