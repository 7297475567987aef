// The streaming reader against a plain reading of the same rules over the whole file in memory,
// on random files made of the bytes the rules care about, some placed across the first read boundary.
#include "vcl/IniFiles.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

std::optional<std::string> PlainLookUp(std::string_view file, std::string_view section, std::string_view key)
{
    if (file.starts_with("\xEF\xBB\xBF")) file.remove_prefix(3);
    bool inSection = false;
    while (!file.empty()) {
        const std::size_t end = std::min(file.find_first_of("\r\n"), file.size());
        std::string_view line = file.substr(0, end);
        file.remove_prefix(std::min(end + 1, file.size()));

        line = Trim(line.substr(0, line.find('\0')));
        if (line.empty()) continue;
        if (line.front() == '[') {
            if (inSection) return std::nullopt;
            inSection = SameName(Trim(line.substr(1, line.find(']') - 1)), section);
            continue;
        }
        if (!inSection) continue;
        const std::size_t equals = line.find('=');
        if (!SameName(Trim(line.substr(0, equals)), key)) continue;
        if (equals == std::string_view::npos) return std::string();
        std::string_view value = Trim(line.substr(equals + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return std::string(value.substr(0, 2047));
    }
    return std::nullopt;
}

class RandomFile {
public:
    explicit RandomFile(std::uint32_t seed) : state_(seed) {}

    std::string Make()
    {
        static const std::vector<std::string> pieces = {
            "[", "]", "=", " ", "\t", "\r", "\n", "\r\n", std::string(1, '\0'), "'", "\"", "\xEF\xBB\xBF",
            "r", "R", "k", "K", "ka", "KA", "7", ";", "\xC4", "\n[R]\n", "\nka=", std::string(3000, ' '), std::string(3000, 'x'),
        };
        std::string file;
        const std::uint32_t count = Next() % 40;
        for (std::uint32_t piece = 0; piece < count; ++piece) file += pieces[Next() % pieces.size()];
        return file;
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
        std::string file = random.Make();
        if (round % 2 == 1) { // move the random part across the first read boundary
            std::string padding(64 * 1024 - random.Next() % 64, ';');
            padding.back() = '\n';
            file = padding + file;
        }
        const std::string path = dir.Write("random.ini", file);
        for (const auto& [section, key] : {std::pair{"R", "ka"}, std::pair{"r", "K"}}) {
            const std::optional<std::string> expected = PlainLookUp(file, section, key);
            const std::string value = TIniFile(path).ReadString(section, key, "<default>");
            ASSERT_EQ(value, expected.value_or("<default>")) << "round " << round << " [" << section << "] " << key;
        }
    }
}

} // namespace
