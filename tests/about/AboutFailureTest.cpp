// An enciphered line that holds a pair which is not two hexadecimal digits.
#include "tests/about/AboutTestApplication.h"

#include "tests/driver/TestDriver.h"
#include "vcl/Label.h"

#include <gtest/gtest.h>

TEST(AboutFailure, BadPairStopsAtItsLineAndShowsTheConversionError)
{
    const std::string programLines[] = {
        "LCD Vastrel 1.0", "Viewing-angle colour shift", "of liquid-crystal displays",
        "Изменение цвета ЖК-дисплея с углом обзора", "Copyright © 2026 the LCD Vastrel developers",
    };
    const TRect setBounds[] = {Bounds(90, 7, 300, 21), Bounds(90, 28, 300, 21), Bounds(90, 49, 300, 21),
                               Bounds(10, 70, 300, 21), Bounds(10, 91, 300, 21)};
    for (std::size_t failing = 0; failing < AboutTexts.size(); ++failing) {
        SCOPED_TRACE("failing line " + std::to_string(failing + 1));
        TAboutTexts texts = AboutTexts;
        texts[failing].replace(20, 2, "XY"); // a pair within the enciphered text, after the seed
        ClearErrorBoxes();

        TForm2* window = CreateAboutWindow(texts);

        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->Showing());
        EXPECT_EQ(window->WindowBounds().Left, 295);
        EXPECT_EQ(window->WindowBounds().Top, 192);
        ASSERT_EQ(ErrorBoxes().size(), 1u);
        EXPECT_EQ(ErrorBoxes()[0].title, "LCD Vastrel");
        EXPECT_EQ(ErrorBoxes()[0].text, "'$XY' is not a valid integer value.");

        const std::vector<TLabel*> lines = LinesOf(*window);
        ASSERT_EQ(lines.size(), failing + 1); // the lines after the failing one are not created
        for (std::size_t i = 0; i < failing; ++i) EXPECT_EQ(lines[i]->Text(), programLines[i]);
        EXPECT_TRUE(lines[failing]->Text().empty());
        EXPECT_EQ(ShownBounds(*lines[failing]), setBounds[failing]);

        // The colour was set before the first line.
        EXPECT_EQ(ClientPixels(*window).Pixel(306, 116), WindowGrey);
    }
}
