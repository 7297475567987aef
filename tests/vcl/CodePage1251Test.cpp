#include "vcl/CodePage1251.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(CodePage1251, BytesToUtf8)
{
    struct Row { std::string bytes, utf8; };
    const Row rows[] = {
        {"", ""},
        {"LCD Vastrel 1.0", "LCD Vastrel 1.0"},
        {"\xC0\xC1\xC2 \xE0\xE1\xE2 \xDF\xFF", "АБВ абв Яя"},
        {"\xA8\xB8 \xB9 \xA9 \x96 \x88", "Ёё № © – €"},
        {"\x80\x81\x8A", "ЂЃЉ"},
        {"a\0b\0"s, "a\0b\0"s},            // zero bytes are characters like any other
        {"\x98", "\xEF\xBF\xBD"},          // the one undefined byte: the replacement character
        {"\xC0\x98\xC1", "А\xEF\xBF\xBD" "Б"},
    };
    for (const Row& row : rows) EXPECT_EQ(CodePage1251ToUtf8(row.bytes), row.utf8) << row.utf8;
}

TEST(CodePage1251, Utf8ToBytes)
{
    struct Row { std::string utf8; std::optional<std::string> bytes; };
    const Row rows[] = {
        {"", ""},
        {"Привет, мир! Ёё №5", "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xB8 \xB9" "5"},
        {"Copyright © 2026", "Copyright \xA9 2026"},
        {"漢字", std::nullopt},        // not in the code page
        {"\xC3\x28", std::nullopt},    // not UTF-8
        {"\xD0", std::nullopt},        // cut in the middle of a character
    };
    for (const Row& row : rows) EXPECT_EQ(Utf8ToCodePage1251(row.utf8), row.bytes) << row.utf8;
}

TEST(CodePage1251, EveryDefinedByteGoesThereAndBack)
{
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == 0x98) continue;
        const std::string bytes(1, static_cast<char>(byte));
        EXPECT_EQ(Utf8ToCodePage1251(CodePage1251ToUtf8(bytes)), bytes) << "byte " << byte;
    }
}
