// Readings files: which patches count for which channel, every patch kept with its colour,
// ArgyllCMS's normalisation undone, the CSV form with its errors, UTF-16 read, binary files named
// and what a message quotes kept printable.
#include "tools/vastrel-tool/fill/Readings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Ti3(const std::string& keywords, const std::string& data)
{
    return "CTI3   \n\nDEVICE_CLASS \"DISPLAY\"\n" + keywords +
           "NUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z\nEND_DATA_FORMAT\n"
           "BEGIN_DATA\n" + data + "END_DATA\n";
}

struct Expected {
    TChannel channel;
    double level;
    double y;
};

void ExpectReadings(const TReadingsResult& result, const std::vector<Expected>& expected, const char* name)
{
    ASSERT_TRUE(result.Readings) << name << ": " << result.Error;
    ASSERT_EQ(result.Readings->size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TChannelReading& reading = (*result.Readings)[i];
        EXPECT_EQ(reading.Channel, expected[i].channel) << name << " reading " << i;
        EXPECT_DOUBLE_EQ(reading.Level, expected[i].level) << name << " reading " << i;
        EXPECT_DOUBLE_EQ(reading.Y, expected[i].y) << name << " reading " << i;
    }
}

TEST(Readings, SingleChannelPatchesCountBlackForEveryChannelAndMixturesForNone)
{
    const std::string data = "1 0 0 0 0 0.2 0\n"
                             "2 20 0 0 0 5 0\n"
                             "3 0 100 0 0 70 0\n"
                             "4 0 0 40 0 3 0\n"
                             "5 100 100 100 95 100 108\n"
                             "6 50 50 0 1 30 1\n";
    ExpectReadings(ReadingsFromText(Ti3("", data)),
                   {{TChannel::R, 0, 0.2}, {TChannel::G, 0, 0.2}, {TChannel::B, 0, 0.2},
                    {TChannel::R, 51, 5}, {TChannel::G, 255, 70}, {TChannel::B, 102, 3}},
                   "ti3");
}

struct ScaleRow {
    const char* name;
    std::string keywords;
    double y;              // R at 255
    double z;              // its XYZ_Z, in the same unit
    TLuminanceScale scale;
};

TEST(Readings, ArgyllNormalisationToWhiteIsUndoneWhereItsWhiteIsRecorded)
{
    const std::string data = "1 100 0 0 20 21.26 2\n";
    const std::string white = "LUMINANCE_XYZ_CDM2 \"190.1 200.0 217.8\"\n";
    const std::vector<ScaleRow> rows = {
        {"normalised, with its white", white + "NORMALIZED_TO_Y_100 \"YES\"\n", 42.52, 4, TLuminanceScale::Absolute},
        {"absolute", white + "NORMALIZED_TO_Y_100 \"NO\"\n", 21.26, 2, TLuminanceScale::Absolute},
        {"as fakeread writes", "", 21.26, 2, TLuminanceScale::Relative},
        {"normalised without its white: relative to it", "NORMALIZED_TO_Y_100 \"YES\"\n", 21.26, 2, TLuminanceScale::WhiteIs100},
    };
    for (const ScaleRow& row : rows) {
        const TReadingsResult result = ReadingsFromText(Ti3(row.keywords, data));
        ExpectReadings(result, {{TChannel::R, 255, row.y}}, row.name);
        EXPECT_EQ(result.Scale, row.scale) << row.name;
        ASSERT_EQ(result.Patches.size(), 1u) << row.name;
        EXPECT_DOUBLE_EQ(result.Patches[0].Y, row.y) << row.name;
        EXPECT_DOUBLE_EQ(result.Patches[0].Z.value_or(-1), row.z) << row.name;
    }
}

TEST(Readings, EveryPatchIsKeptWithItsColourMixturesToo)
{
    const std::string data = "1 0 0 0 0.1 0.2 0.3\n"
                             "2 100 100 100 95 100 108\n"
                             "3 50 0 0 8 5 1\n";
    const TReadingsResult ti3 = ReadingsFromText(Ti3("", data));
    ASSERT_EQ(ti3.Patches.size(), 3u);
    const TPatchReading& white = ti3.Patches[1];
    EXPECT_EQ((std::vector<double>{white.R, white.G, white.B, white.Y, *white.X, *white.Z}), (std::vector<double>{255, 255, 255, 100, 95, 108}));
    EXPECT_DOUBLE_EQ(ti3.Patches[2].R, 127.5);
    EXPECT_EQ(ti3.Readings->size(), 4u) << "black for each channel and R; white is no single channel";

    const std::string onlyY = "CTI3\nBEGIN_DATA_FORMAT\nRGB_R RGB_G RGB_B XYZ_Y\nEND_DATA_FORMAT\nBEGIN_DATA\n0 100 0 70\nEND_DATA\n";
    const TReadingsResult withoutXZ = ReadingsFromText(onlyY);
    ASSERT_EQ(withoutXZ.Patches.size(), 1u);
    EXPECT_FALSE(withoutXZ.Patches[0].X);
    EXPECT_FALSE(withoutXZ.Patches[0].Z);

    const TReadingsResult csv = ReadingsFromText("channel,level,Y\nG,150,31.5\nB,0,0.1\n");
    ASSERT_EQ(csv.Patches.size(), 2u);
    const TPatchReading& green = csv.Patches[0];
    EXPECT_EQ((std::vector<double>{green.R, green.G, green.B, green.Y}), (std::vector<double>{0, 150, 0, 31.5}));
    EXPECT_FALSE(green.X);
    EXPECT_EQ((std::vector<double>{csv.Patches[1].R, csv.Patches[1].G, csv.Patches[1].B}), (std::vector<double>{0, 0, 0}));
}

// The text as UTF-16, little or big endian, each character of the Basic Multilingual Plane.
std::string Utf16(const std::u16string& text, bool bigEndian)
{
    std::string bytes;
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST(Readings, CsvSavedAsUnicodeTextIsRead)
{
    const std::u16string csv = u"channel\tlevel\tY\r\nR\t50\t12,5\r\nG\t255\t70\r\n";
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"UTF-16 little endian with its mark", "\xFF\xFE" + Utf16(csv, false)},
        {"UTF-16 big endian with its mark", "\xFE\xFF" + Utf16(csv, true)},
        {"UTF-16 little endian without a mark", Utf16(csv, false)},
    };
    for (const auto& [name, bytes] : rows) ExpectReadings(ReadingsFromText(bytes), {{TChannel::R, 50, 12.5}, {TChannel::G, 255, 70}}, name);
    std::ifstream saved(VASTREL_TOOL_FIXTURES "/unicode-text.txt", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(saved), {}};
    ExpectReadings(ReadingsFromText(bytes), {{TChannel::R, 50, 12.5}, {TChannel::G, 255, 70}}, "a spreadsheet's Unicode text");
    EXPECT_NE(ReadingsFromText("\xFF\xFE" + Utf16(u"Kanal\u00E4 \u03A9\n", false)).Error.find("'Kanal\xC3\xA4 \xCE\xA9' begins no readings file"),
              std::string::npos)
        << "what a message quotes is UTF-8";
}

TEST(Readings, CsvRowsInAnyLetterCaseWithBlankLines)
{
    const std::string csv = "\xEF\xBB\xBF" "Channel, Level, Y\r\nR,0,0.1\r\n\r\ng, 150 ,31.5\r\nB,255,7e0\r\n";
    ExpectReadings(ReadingsFromText(csv), {{TChannel::R, 0, 0.1}, {TChannel::G, 150, 31.5}, {TChannel::B, 255, 7}}, "csv");
}

struct SpreadsheetRow {
    const char* name;
    std::string text;
};

TEST(Readings, CsvAsSpreadsheetsSaveIt)
{
    // Each row holds R at 50 reading 12.5 and G at 255 reading 70.
    const std::vector<SpreadsheetRow> rows = {
        {"commas, decimal points", "channel,level,Y\nR,50,12.5\nG,255,70\n"},
        {"semicolons, decimal points", "channel;level;Y\nR;50;12.5\nG;255;70\n"},
        {"semicolons, decimal commas", "channel;level;Y\nR;50;12,5\nG;255;70,0\n"},
        {"tabs, decimal points", "channel\tlevel\tY\nR\t50\t12.5\nG\t255\t70\n"},
        {"tabs, decimal commas", "channel\tlevel\tY\nR\t50\t12,5\nG\t255\t70\n"},
        {"quoted, semicolons", "\"channel\";\"level\";\"Y\"\r\n\"R\";\"50\";\"12,5\"\r\n\"G\";255;\"70\"\r\n"},
        {"quoted, commas", "\"Channel\",\"Level\",\"Y\"\n\"R\",50,12.5\n\"G\",\"255\",\"70\"\n"},
        {"only the header's last cell quoted", "channel;level;\"Y\"\nR;50;12,5\nG;255;70\n"},
        {"empty cells after the third, and a line of separators", "channel;level;Y;;\nR;50;12,5;;\n;;;\nG;255;70;\n"},
        {"blank lines before the header", "\n\nchannel;level;Y\nR;50;12,5\nG;255;70\n"},
    };
    for (const SpreadsheetRow& row : rows) ExpectReadings(ReadingsFromText(row.text), {{TChannel::R, 50, 12.5}, {TChannel::G, 255, 70}}, row.name);
}

TEST(Readings, CgatsIsToldApartByItsFieldsWhateverItsFirstLineHolds)
{
    const std::string data = "1 0 100 0 0 70 0\n";
    ExpectReadings(ReadingsFromText("CGATS.17; made, by hand\n" + Ti3("", data).substr(5)), {{TChannel::G, 255, 70}}, "separators in line 1");
    ExpectReadings(ReadingsFromText("\n" + Ti3("DESCRIPTOR \"a;b,c\"\n", data)), {{TChannel::G, 255, 70}}, "separators in a keyword");
}

struct BrokenRow {
    const char* name;
    std::string text;
    std::string error;
};

TEST(Readings, AFileWithoutUsableReadingsIsToldWhy)
{
    const std::vector<BrokenRow> rows = {
        {"no luminance", "CTI3\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n1 0 0 0\nEND_DATA\n",
         "no field XYZ_Y"},
        {"text for a number", Ti3("", "1 0 0 0 0 dark 0\n"), "set 1: XYZ_Y 'dark' is no number"},
        {"empty", "\r\n \n", "the file is empty"},
        {"csv header wrong", "channel,level,luminance\nR,0,1\n",
         "line 1: 'channel,level,luminance' is no header; a CSV readings file begins with the header channel,level,Y, "
         "its cells separated by commas, semicolons or tabs"},
        {"semicolon header wrong", "channel;level;luminance\nR;0;1\n", "line 1: 'channel;level;luminance' is no header"},
        {"another separator", "channel|level|Y\nR|0|1\n",
         "line 1: 'channel|level|Y' begins no readings file: a CSV readings file begins with the header channel,level,Y, "
         "its cells separated by commas, semicolons or tabs, and a CGATS file such as ArgyllCMS's .ti3 names its fields "
         "after BEGIN_DATA_FORMAT"},
        {"cgats without fields", "CTI3\nBEGIN_DATA\n1 0 0 0\nEND_DATA\n", "line 1: 'CTI3' begins no readings file"},
        {"a long first line is cut", std::string(100, 'x') + "\n", "'" + std::string(40, 'x') + "...' begins"},
        {"and not inside a character", std::string(39, 'x') + "\xC3\xA9" + std::string(60, 'x') + "\n", "'" + std::string(39, 'x') + "...' begins"},
        {"csv cells", "channel,level,Y\nR,0\n", "line 2: 2 cells where channel, level and Y make 3"},
        {"decimal comma in a comma file", "channel,level,Y\nR,0,0,5\n",
         "line 2: 4 cells where channel, level and Y make 3; a comma-separated file cannot hold decimal commas: "
         "separate by semicolons or tabs, or write decimal points"},
        {"quoted decimal comma in a comma file", "channel,level,Y\nR,0,\"0,5\"\n",
         "line 2: Y '0,5' is no number; a comma-separated file takes decimal points"},
        {"quote left open", "channel;level;Y\nR;\"0;1\n", "line 2: a quote is not closed"},
        {"csv channel", "channel,level,Y\nR,0,1\nW,10,2\n", "line 3: channel 'W' is none of R, G and B"},
        {"csv level", "channel,level,Y\nR,256,1\n", "line 2: level '256' is no whole number from 0 to 255"},
        {"csv fraction", "channel,level,Y\nR,12.5,1\n", "level '12.5'"},
        {"decimal comma in a level", "channel;level;Y\nR;12,0;1\n", "line 2: level '12,0' is no whole number from 0 to 255"},
        {"thousands and decimals", "channel;level;Y\nR;12;1.234,5\n", "line 2: Y '1.234,5' is no number"},
        {"csv luminance", "channel,level,Y\nR,12,\n", "line 2: Y '' is no number"},
        {"a JPEG picture", "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", "a binary file (JPEG picture?), not readings"},
        {"a PNG picture", "\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR", "a binary file (PNG picture?), not readings"},
        {"NUL bytes", std::string("channel,level,Y\nR,0,\0\x01\x02\n", 22), "a binary file, not readings"},
        {"control bytes in a line", "\x1B[31mred\x07\n", "line 1: '\\x1B[31mred\\x07' begins no readings file"},
        {"invalid UTF-8 in a cell", "channel;level;Y\nR\xFF\xC3;0;1\n", "line 2: channel 'R\\xFF\\xC3' is none of R, G and B"},
        {"a line end inside quotes", "channel,level,Y\nR,\"1\r2\",3\n", "line 2: a quote is not closed"},
        {"a long line cut before an escaped byte", std::string(38, 'x') + "\x01" + std::string(60, 'x') + "\n",
         "'" + std::string(38, 'x') + "...' begins"},
        {"a CGATS value that is no number", Ti3("", "1 0 0 0 0 \"\x1B]0;title\x07\" 0\n"), "set 1: XYZ_Y '\\x1B]0;title\\x07' is no number"},
    };
    for (const BrokenRow& row : rows) {
        const TReadingsResult result = ReadingsFromText(row.text);
        EXPECT_FALSE(result.Readings) << row.name;
        EXPECT_NE(result.Error.find(row.error), std::string::npos) << row.name << ": " << result.Error;
    }
    EXPECT_EQ(ReadingsFromText("channel;level;Y\nR;0;1;2\n").Error, "line 2: 4 cells where channel, level and Y make 3")
        << "decimal commas are no reason where the separator is a semicolon";
}

} // namespace
