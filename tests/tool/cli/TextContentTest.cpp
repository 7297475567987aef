// A file's bytes as text: UTF-16 converted, binary files named and never shown, and what a
// message quotes printable whatever the bytes.
#include "tools/vastrel-tool/cli/TextContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct ContentRow {
    const char* name;
    std::string bytes;
    std::string text;   // when the bytes are text
    std::string binary; // when they are not
};

TEST(TextContent, TextIsConvertedToUtf8AndABinaryFileIsNamed)
{
    const std::vector<ContentRow> rows = {
        {"UTF-8 as it is, its mark too", "\xEF\xBB\xBFR,0,1\n", "\xEF\xBB\xBFR,0,1\n", ""},
        {"not UTF-8 at all, kept", "\xE9t\xE9\n", "\xE9t\xE9\n", ""},
        {"empty", "", "", ""},
        {"UTF-16 little endian", "\xFF\xFE" "R\0,\0\xE4\0\n\0"s, "R,\xC3\xA4\n", ""},
        {"UTF-16 big endian", "\xFE\xFF" "\0R\x03\xA9"s, "R\xCE\xA9", ""},
        {"a pair of surrogates", "\xFF\xFE" "\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80", ""},
        {"a lone surrogate and an odd byte", "\xFF\xFE" "\x3D\xD8x\0y"s, "\xEF\xBF\xBDx\xEF\xBF\xBD", ""},
        {"UTF-16 without a mark", "c\0h\0\n\0"s, "ch\n", ""},
        {"a JPEG picture", "\xFF\xD8\xFF\xE1rest", "", "a binary file (JPEG picture?)"},
        {"a PNG picture", "\x89PNG\r\n\x1A\n....", "", "a binary file (PNG picture?)"},
        {"a TIFF picture", "II*\0...."s, "", "a binary file (TIFF picture?)"},
        {"a PDF document", "%PDF-1.7\n", "", "a binary file (PDF document?)"},
        {"a spreadsheet", "PK\x03\x04....", "", "a binary file (ZIP archive or office document?)"},
        {"NUL bytes on both sides of the pairs", "ab\0\0cd\0\0"s, "", "a binary file"},
        {"a NUL late in the first few KB", std::string(4000, 'x') + "\0"s, "", "a binary file"},
        {"a NUL after them is no sign", std::string(4096, 'x') + "\0"s, std::string(4096, 'x') + "\0"s, ""},
    };
    for (const ContentRow& row : rows) {
        const TTextContent content = TextContentOf(row.bytes);
        EXPECT_EQ(content.Text.has_value(), row.binary.empty()) << row.name;
        if (content.Text) EXPECT_EQ(*content.Text, row.text) << row.name;
        EXPECT_EQ(content.Binary, row.binary) << row.name;
    }
}

struct PrintableRow {
    const char* name;
    std::string text;
    std::string shown;
};

TEST(TextContent, WhatAMessageQuotesIsPrintable)
{
    const std::vector<PrintableRow> rows = {
        {"ASCII and UTF-8 as they are", "R,50 \xC3\xA4\xCE\xA9\xF0\x9F\x98\x80 C:\\x", "R,50 \xC3\xA4\xCE\xA9\xF0\x9F\x98\x80 C:\\x"},
        {"control bytes", "a\tb\r\nc\x1B[31m\x07\x7F", "a\\x09b\\x0D\\x0Ac\\x1B[31m\\x07\\x7F"},
        {"a NUL", "a\0b"s, "a\\x00b"},
        {"a C1 control in UTF-8", "a\xC2\x9B" "31m", "a\\xC2\\x9B31m"},
        {"a lone continuation byte and a cut character", "\x80x\xE2\x82", "\\x80x\\xE2\\x82"},
        {"an overlong form", "\xC0\xAF", "\\xC0\\xAF"},
        {"a surrogate in UTF-8", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"shown again, the same", "\\x1B", "\\x1B"},
    };
    for (const PrintableRow& row : rows) EXPECT_EQ(Printable(row.text), row.shown) << row.name;
}

} // namespace
