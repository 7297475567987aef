// UTF-8 told from bytes of another code page, and Windows-1252 brought to UTF-8.
#include "tools/vastrel-tool/cli/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(IsUtf8, AcceptsWellFormedTextAndNothingElse)
{
    const struct {
        const char* name;
        std::string bytes;
        bool utf8;
    } rows[] = {
        {"ASCII", "abc", true},
        {"two, three and four bytes", "\xC3\xBC \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"a Windows-1252 u umlaut", "f\xFCr", false},
        {"a lead byte cut off at the end", "\xE2\x82", false},
        {"an overlong slash", "\xC0\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a continuation byte alone", "\x80", false},
    };
    for (const auto& row : rows) EXPECT_EQ(IsUtf8(row.bytes), row.utf8) << row.name;
}

TEST(Utf8FromWindows1252, MapsEveryByteAsTheCodePageHasIt)
{
    EXPECT_EQ(Utf8FromWindows1252("f\xFCr"), "f\xC3\xBCr");
    EXPECT_EQ(Utf8FromWindows1252("\x80\x8A\x93\x94\x99"), "\xE2\x82\xAC\xC5\xA0\xE2\x80\x9C\xE2\x80\x9D\xE2\x84\xA2");
    EXPECT_EQ(Utf8FromWindows1252("\x81\x8D\x8F\x90\x9D"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD")
        << "the five bytes the code page leaves undefined";
    EXPECT_EQ(Utf8FromWindows1252("\xA0\xFF"), "\xC2\xA0\xC3\xBF");
}

} // namespace
