// The five lines: deciphered once at start, placed and sized, shown through code page 1251, and the
// same window coming back on every About... command.
#include "tests/about/AboutTestApplication.h"

#include "main/Main.h"
#include "tests/driver/TestDriver.h"
#include "vcl/Label.h"
#include "vcl/Menus.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

// A window whose first line deciphers to bytes; its other lines are the program's.
TLabel* FirstLineShowing(const std::string& bytes)
{
    TAboutTexts texts = AboutTexts;
    texts[0] = Enciphered(bytes);
    TForm2* window = CreateAboutWindow(texts);
    const std::vector<TLabel*> lines = LinesOf(*window);
    return lines.empty() ? nullptr : lines[0];
}

} // namespace

TEST(AboutLines, FiveDecipheredLinesAtTheirPlacesSizedToTheirText)
{
    struct Row { int left, top; std::string text; };
    const Row rows[] = {
        {90, 7, "LCD Vastrel 1.0"},
        {90, 28, "Viewing-angle colour shift"},
        {90, 49, "of liquid-crystal displays"},
        {10, 70, "Изменение цвета ЖК-дисплея с углом обзора"},
        {10, 91, "Copyright © 2026 the LCD Vastrel developers"},
    };
    const std::vector<TLabel*> lines = LinesOf(*Form2);
    ASSERT_EQ(lines.size(), std::size(rows));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        const TRect shown = ShownBounds(*lines[i]);
        EXPECT_EQ(lines[i]->Text(), rows[i].text);
        EXPECT_EQ(shown.Left, rows[i].left);
        EXPECT_EQ(shown.Top, rows[i].top);
        EXPECT_EQ(shown.Height(), 13);
        EXPECT_EQ(shown.Width(), TextWidth(*lines[i], rows[i].text));
        EXPECT_EQ(lines[i]->Font(), Form2->Font()); // the window's, as shown by the window's font test
        EXPECT_EQ(lines[i]->Parent(), Form2);
        EXPECT_LE(shown.Right, Form2->ClientWidth()); // none of the program's lines is cut
    }
    // The Russian line arrives as code page 1251 bytes.
    EXPECT_EQ(lines[3]->Caption().substr(0, 9), "\xC8\xE7\xEC\xE5\xED\xE5\xED\xE8\xE5");
    // Every line shows on the window.
    const TBitmap pixels = ClientPixels(*Form2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TRect shown = ShownBounds(*lines[i]);
        int ink = 0;
        for (int y = shown.Top; y < shown.Bottom; ++y)
            for (int x = shown.Left; x < shown.Right; ++x) ink += pixels.Pixel(x, y) != WindowGrey;
        EXPECT_GT(ink, 0) << "line " << i + 1;
    }
}

TEST(AboutLines, AboutCommandShowsTheSameWindowModallyWhereTheUserLeftIt)
{
    TForm2* const window = Form2;
    TRect whenOpened;
    WhileModal([&] {
        EXPECT_TRUE(window->Showing());
        EXPECT_TRUE(TakesInput(*window));
        EXPECT_FALSE(TakesInput(*Form1));
        whenOpened = window->WindowBounds();
        MoveWindowTo(*window, 400, 300); // the user drags it away
    });
    Form1->About2->Click();
    EXPECT_EQ(whenOpened.Left, 295);
    EXPECT_EQ(whenOpened.Top, 192);
    EXPECT_FALSE(window->Showing()); // closing only hides it
    EXPECT_TRUE(TakesInput(*Form1));

    std::size_t linesWhenReopened = 0;
    WhileModal([&] {
        whenOpened = window->WindowBounds();
        linesWhenReopened = LinesOf(*window).size();
    });
    Form1->About2->Click();
    EXPECT_EQ(whenOpened.Left, 400);
    EXPECT_EQ(whenOpened.Top, 300);
    EXPECT_EQ(linesWhenReopened, 5u);
    EXPECT_EQ(Form2, window);
    EXPECT_EQ(LinesOf(*window)[0]->Text(), "LCD Vastrel 1.0");
    MoveWindowTo(*window, 295, 192);
}

TEST(AboutLines, AmpersandsAndZeroBytesShowOnlyTheTextBeforeTheZeroWithoutTheMarks)
{
    struct Row {
        std::string bytes;
        std::string shown; // the characters on the screen
    };
    const Row rows[] = {
        {"&Vastrel", "Vastrel"},
        {"Vas&trel", "Vastrel"},
        {"A&&B", "A&B"},
        {"&&&B", "&B"}, // "&&" shows "&", and the next mark underlines B
        {"Vast\0r&el"s, "Vast"},
        {"\xC6\xCA&", "ЖК"}, // a last "&" shows nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        TLabel* label = FirstLineShowing(row.bytes);
        ASSERT_NE(label, nullptr);
        const TRect shown = ShownBounds(*label);
        EXPECT_EQ(shown.Width(), TextWidth(*label, row.shown));
        EXPECT_EQ(shown.Height(), 13);
    }
}

TEST(AboutLines, TextsThatShowNothingKeepTheSetSize)
{
    const std::string texts[] = {
        "",                  // too short to decipher
        "ABCDEF",            // too short
        Enciphered("") + "0", // odd length
        Enciphered(""),      // sixteen digits: deciphers to no character
        Enciphered("\0abc"s), // shown only up to its first byte
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        TAboutTexts about = AboutTexts;
        about[1] = text;
        ClearErrorBoxes();
        TForm2* window = CreateAboutWindow(about);
        const std::vector<TLabel*> lines = LinesOf(*window);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(ShownBounds(*lines[1]), Bounds(90, 28, 300, 21));
        EXPECT_TRUE(lines[1]->Text().empty());
        EXPECT_TRUE(ErrorBoxes().empty());
    }
}

TEST(AboutLines, LineWiderThanTheWindowIsCutAtItsEdge)
{
    const std::string wide(80, '\xC6'); // "Ж", 80 times
    TLabel* label = FirstLineShowing(wide);
    ASSERT_NE(label, nullptr);
    TForm2& window = *static_cast<TForm2*>(label->Owner());
    const TRect line = ShownBounds(*label);
    EXPECT_EQ(line.Height(), 13); // one line, not wrapped
    EXPECT_GT(line.Right, window.ClientWidth());

    // The text runs on up to the last column and does not spill into the next line's rows; the
    // window keeps its size.
    const TBitmap pixels = ClientPixels(window);
    ASSERT_EQ(pixels.Width(), 307);
    ASSERT_EQ(pixels.Height(), 117);
    auto inkIn = [&](TRect area) {
        int ink = 0;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) ink += pixels.Pixel(x, y) != WindowGrey;
        return ink;
    };
    EXPECT_GT(inkIn(Bounds(300, 7, 7, 13)), 0);
    EXPECT_EQ(inkIn(Bounds(90, 20, 217, 8)), 0);
}
