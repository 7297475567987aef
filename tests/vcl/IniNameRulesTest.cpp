// The name rules held against the rule as stated, not against the code's own folding: an ASCII
// letter and its other case are the same, and every other byte is only itself, even beside a byte
// that differs from it in the letter-case bit alone. Each pair of bytes is tried at every place of
// names of 1 to 24 bytes, so that the comparison of eight bytes at once and the bytes after the last
// whole word are both covered, through SameFolded and through the lookups of one and of many keys.
#include "vcl/IniFiles.h"
#include "vcl/IniScan.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool SameByteIgnoringLetterCase(unsigned char a, unsigned char b) { return a == b || (IsAsciiLetter(a) && (a ^ 0x20) == b); }

bool SameNameIgnoringLetterCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i != a.size(); ++i)
        if (!SameByteIgnoringLetterCase(static_cast<unsigned char>(a[i]), static_cast<unsigned char>(b[i]))) return false;
    return true;
}

struct BytePair {
    const char* name;
    unsigned char a, b;
};

// Pairs one bit (0x20) apart, each tried both ways round.
const BytePair Pairs[] = {
    {"Z and z", 'Z', 'z'},
    {"A and a", 'A', 'a'},
    {"@ and `, beside A", '@', '`'},
    {"[ and {, beside Z", '[', '{'},
    {"\\ and |", '\\', '|'},
    {"] and }", ']', '}'},
    {"^ and ~", '^', '~'},
    {"_ and DEL", '_', 0x7F},
    {"1 and 0x11", '1', 0x11},
    {"0xC0 and 0xE0, @ and ` with the high bit", 0xC0, 0xE0},
    {"0xC1 and 0xE1, A and a with the high bit", 0xC1, 0xE1},
    {"0xD0 and 0xF0", 0xD0, 0xF0},
    {"0xDA and 0xFA, Z and z with the high bit", 0xDA, 0xFA},
};

constexpr std::size_t LongestName = 24;

// A name of the letters "name..." in the given case, with the byte at the place.
std::string NameWith(std::size_t length, std::size_t place, unsigned char byte, bool upper)
{
    const std::string letters = upper ? "NAMEOFTWENTYFOURLETTERSX" : "nameoftwentyfourlettersx";
    std::string name = letters.substr(0, length);
    name[place] = static_cast<char>(byte);
    return name;
}

std::string SectionOf(std::size_t length, std::size_t place) { return "S" + std::to_string(length) + "." + std::to_string(place); }

TEST(NameRules, SameFoldedFollowsTheRuleAtEveryPlace)
{
    for (const BytePair& pair : Pairs) {
        for (const bool swapped : {false, true}) {
            const unsigned char x = swapped ? pair.b : pair.a;
            const unsigned char y = swapped ? pair.a : pair.b;
            for (std::size_t length = 1; length <= LongestName; ++length) {
                for (std::size_t place = 0; place < length; ++place) {
                    const std::string inFile = NameWith(length, place, x, false);
                    const std::string wanted = NameWith(length, place, y, true);
                    EXPECT_EQ(ini_scan::SameFolded(inFile, wanted), SameNameIgnoringLetterCase(inFile, wanted))
                        << pair.name << (swapped ? ", swapped" : "") << ": length " << length << ", place " << place;
                }
            }
        }
    }
}

// Each key has a section of its own, so that a name starting with '[', a section line, takes no other
// key out of its section.
#ifndef _WIN32 // the system's reader looks values up there, under its own rules (IniFiles.h)
TEST(NameRules, TheLookupsFollowTheRuleAtEveryPlace)
{
    const TempDir dir;
    for (const BytePair& pair : Pairs) {
        for (const bool swapped : {false, true}) {
            const unsigned char x = swapped ? pair.b : pair.a;
            const unsigned char y = swapped ? pair.a : pair.b;
            std::string content;
            std::vector<std::string> sections, wantedKeys;
            std::vector<std::optional<std::string>> expected;
            for (std::size_t length = 1; length <= LongestName; ++length) {
                for (std::size_t place = 0; place < length; ++place) {
                    const std::string section = SectionOf(length, place);
                    const std::string inFile = NameWith(length, place, x, false);
                    const std::string wanted = NameWith(length, place, y, true);
                    content += "[" + section + "]\n" + inFile + "=" + section + "\n";
                    sections.push_back(section);
                    wantedKeys.push_back(wanted);
                    // A name spelt with '[' first is a section line, whose key no rule finds.
                    const bool keyLine = inFile[0] != '[';
                    expected.push_back(keyLine && SameNameIgnoringLetterCase(inFile, wanted) ? std::optional(section) : std::nullopt);
                }
            }
            const TIniFile file(dir.Write("names.ini", content));
            std::vector<TIniKey> keys;
            for (std::size_t i = 0; i != sections.size(); ++i) keys.push_back({sections[i], wantedKeys[i]});
            const std::vector<std::optional<std::string>> values = file.ReadValues(keys);
            for (std::size_t i = 0; i != keys.size(); ++i) {
                const std::string row = std::string(pair.name) + (swapped ? ", swapped" : "") + ": [" + sections[i] + "]";
                EXPECT_EQ(values[i], expected[i]) << "ReadValues, " << row;
                EXPECT_EQ(file.ReadString(sections[i], wantedKeys[i], "<absent>"), expected[i].value_or("<absent>")) << "ReadString, " << row;
            }
        }
    }
}
#endif

} // namespace
