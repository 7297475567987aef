// The head of a filled measurement file: the display and the notes written on one line each, and
// read back apart from fill's own comment lines.
#include "tools/vastrel-tool/fill/FileProvenance.h"
#include "tools/vastrel-tool/fill/FilledFileText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FileProvenance, TheDisplayAndTheNotesAreReadBackAsWritten)
{
    const TProvenance written{.Display = "Office monitor\r\nleft", .Notes = {"measured at night", "hood on;\nno light"}, .Comments = {}};
    const TAngleReadings straightOn{0, "readings/in a folder/0 degrees.ti3", {{TChannel::R, 0, 0.1}, {TChannel::R, 255, 20}}, false};
    const std::string text = FilledFileText({}, {straightOn}, written);
    EXPECT_TRUE(text.starts_with("; Display: Office monitor  left\n"
                                 "; Note: measured at night\n"
                                 "; Note: hood on; no light\n"
                                 "; Made by vastrel-tool fill from the readings\n"
                                 ";   0 degrees: 0 degrees.ti3\n"))
        << text;

    const TProvenance read = ReadProvenance(text);
    EXPECT_EQ(read.Display, "Office monitor  left");
    EXPECT_EQ(read.Notes, (std::vector<std::string>{"measured at night", "hood on; no light"}));
    EXPECT_EQ(read.Comments, (std::vector<std::string>{"Made by vastrel-tool fill from the readings", "0 degrees: 0 degrees.ti3"}));
}

struct ReadRow {
    const char* name;
    std::string text;
    TProvenance expected;
};

TEST(FileProvenance, ReadsEveryCommentLineWhereverItStands)
{
    const std::vector<ReadRow> rows = {
        {"no comments", "[R]\n50_gradation_0_degree=50\n", {}},
        {"CRLF, a byte-order mark and blanks around", "\xEF\xBB\xBF  ;  Display: TN panel  \r\n;Note: a\r\n\r\n", {"TN panel", {"a"}, {}}},
        {"a second display is only a comment", "; Display: one\n; Display: two\n", {"one", {}, {"Display: two"}}},
        {"comments among the keys, in order", "; first\n[R]\n; Note: late\n50_gradation_0_degree=50 ; not a comment line\n; last\n",
         {"", {"late"}, {"first", "last"}}},
        {"labels are read as written, in their letter case", "; display: lower\n; Notes: plural\n", {"", {}, {"display: lower", "Notes: plural"}}},
        {"an empty comment", ";\n", {"", {}, {""}}},
    };
    for (const ReadRow& row : rows) {
        const TProvenance read = ReadProvenance(row.text);
        EXPECT_EQ(read.Display, row.expected.Display) << row.name;
        EXPECT_EQ(read.Notes, row.expected.Notes) << row.name;
        EXPECT_EQ(read.Comments, row.expected.Comments) << row.name;
    }
}

} // namespace
