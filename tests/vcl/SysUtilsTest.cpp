#include "vcl/SysUtils.h"

#include "vcl/IniFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

TEST(StrToInt, RaisesConvertErrorNamingTheText)
{
    try {
        StrToInt("$G1");
        FAIL() << "no error raised";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'$G1' is not a valid integer value");
    }
}

TEST(StrToInt, ReadsHexPairsInEitherCase)
{
    EXPECT_EQ(StrToInt("$ff"), 255);
    EXPECT_EQ(StrToInt("$Ab"), 171);
    EXPECT_EQ(StrToInt("$00"), 0);
}

struct ReasonRow {
    std::string text;
    TIntTextError error;
    std::size_t position; // counted in the text as given
};

TEST(TryStrToIntWithReason, TellsWhereAndWhyATextIsNoInteger)
{
    const std::vector<ReasonRow> rows = {
        {"", TIntTextError::NoDigits, 0},
        {"-", TIntTextError::NoDigits, 1},
        {"$", TIntTextError::NoDigits, 1},
        {"0x", TIntTextError::NoDigits, 2},
        {"  +x", TIntTextError::NoDigits, 4},
        {"1.5", TIntTextError::UnexpectedCharacter, 1},
        {"1 2", TIntTextError::UnexpectedCharacter, 1},
        {"12ab", TIntTextError::UnexpectedCharacter, 2},
        {"- 5", TIntTextError::UnexpectedCharacter, 1},
        {"0x-5", TIntTextError::UnexpectedCharacter, 2}, // "0x" became "$": positions still count in the text given
        {"0x1G", TIntTextError::UnexpectedCharacter, 3},
        {"$G1", TIntTextError::UnexpectedCharacter, 1},
        {"' 42 '", TIntTextError::UnexpectedCharacter, 0},
        {"42 ", TIntTextError::UnexpectedCharacter, 2},
        {"$123456789", TIntTextError::TooManyDigits, 9},
        {"0x123456789", TIntTextError::TooManyDigits, 10},
        {"2147483648", TIntTextError::OutOfRange, 0},
        {"-2147483649", TIntTextError::OutOfRange, 1},
        {"99999999999", TIntTextError::OutOfRange, 0},
    };
    for (const ReasonRow& row : rows) {
        const TIntConversion conversion = TryStrToIntWithReason(row.text);
        EXPECT_FALSE(conversion.Value) << "'" << row.text << "'";
        EXPECT_EQ(conversion.Error, row.error) << "'" << row.text << "'";
        EXPECT_EQ(conversion.Position, row.position) << "'" << row.text << "'";
        EXPECT_FALSE(TryStrToInt(row.text)) << "'" << row.text << "'";
    }
}

TEST(TryStrToIntWithReason, ValidTextsGiveTheSameValueAsTryStrToInt)
{
    for (const std::string text : {"0", "-1", "+7", "007", " 42", "$FF", "-$10", "0x1F", "x7f", "$FFFFFFFF", "$0000000FF",
                                   "2147483647", "-2147483648", "00000000000000000001"}) {
        const TIntConversion conversion = TryStrToIntWithReason(text);
        EXPECT_EQ(conversion.Error, TIntTextError::None) << text;
        EXPECT_EQ(conversion.Value, TryStrToInt(text)) << text;
        EXPECT_TRUE(conversion.Value) << text;
    }
}

TEST(SysErrorMessage, NamesTheErrorOfAFileInAFolderThatIsNotThere)
{
    const TIniFileStatus status = TIniFile("no such folder/Vastrel.ini").ReadLines([](const TIniLine&) {});
    const std::string message = SysErrorMessage(status.SystemError);
#ifdef _WIN32
    // The system's own words, in its language ("The system cannot find the path specified", Wine's
    // "Path not found"): ERROR_PATH_NOT_FOUND read as an errno value would be "No such process".
    EXPECT_FALSE(message.empty());
    EXPECT_NE(message, std::strerror(status.SystemError));
    EXPECT_TRUE(message.find_last_of(".\r\n ") != message.size() - 1) << message;
#else
    EXPECT_EQ(message, "No such file or directory");
#endif
}
