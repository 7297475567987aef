// The comparison of names with ASCII letter case folded, which the lookups and the listing share.
#include "vcl/IniScan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ini_scan::FoldCase;
using ini_scan::SameFolded;

TEST(SameFolded, NamesTable)
{
    struct Row {
        std::string a, b;
        bool same;
    };
    const Row rows[] = {
        {"", "", true},
        {"R", "r", true},
        {"150_gradation_30_degree", "150_GRADATION_30_Degree", true},
        {"150_gradation_30_degree", "150_gradation_10_degree", false},
        {"150_gradation_30_degree", "255_gradation_30_degree", false},
        {"150_gradation_30_degree", "150_gradation_30_degre", false}, // lengths differ
        {"key@", "KEY`", false},                                      // '@' and '`' are no letters
        {"section[]", "SECTION{}", false},                            // nor '[' and '{'
        {"n\xC0me_longer_than_8", "n\xE0me_longer_than_8", false},    // bytes beyond ASCII compare exactly
        {"seventeen_letters", "SEVENTEEN_LETTERZ", false},            // in the word that overlaps the one before
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SameFolded(row.a, row.b), row.same) << row.a << " / " << row.b;
        EXPECT_EQ(SameFolded(row.b, row.a), row.same) << row.b << " / " << row.a;
    }
}

// Every pair of byte values, at every place of names of the lengths around the eight-byte words.
TEST(SameFolded, AgreesWithFoldingByteByByteForEveryPairOfBytesAtEveryPlace)
{
    for (const std::size_t length : {1, 7, 8, 9, 15, 16, 17, 24}) {
        for (std::size_t place = 0; place < length; ++place) {
            std::string a(length, 'k'), b(length, 'K');
            for (int x = 0; x < 256; ++x) {
                for (int y = 0; y < 256; ++y) {
                    a[place] = static_cast<char>(x);
                    b[place] = static_cast<char>(y);
                    const bool expected = FoldCase(a[place]) == FoldCase(b[place]);
                    ASSERT_EQ(SameFolded(a, b), expected) << "length " << length << ", place " << place << ": " << x << " / " << y;
                }
            }
        }
    }
}

} // namespace
