// The streaming reader against a plain reading of the same rules over the whole file in memory,
// on random files made of the bytes the rules care about, some placed across the first read boundary.
#include "vcl/IniFiles.h"

#include "support/PlainIniLookUp.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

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
