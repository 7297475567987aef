#include "vcl/SysUtils.h"

#include <gtest/gtest.h>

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
