#include "MainWindowFixture.h"

#include "vcl/GroupBox.h"
#include "vcl/Menus.h"
#include "vcl/Panel.h"
#include "vcl/RadioGroup.h"

#include <cstdlib>
#include <string>
#include <vector>

TEST_F(MainWindowTest, HasTheDesignedCaptionSizeAndPlace)
{
    ShowAndWait();
    EXPECT_EQ(form_->Caption(), "LCD Vastrel");
    EXPECT_EQ(form_->ClientWidth(), 592);
    EXPECT_EQ(form_->ClientHeight(), 439);
    EXPECT_EQ(ImageSize(), (TSize{443, 435}));
    EXPECT_EQ(ShownBounds(*form_->Panel1), Bounds(0, 0, 145, 439));
    EXPECT_EQ(ShownBounds(*form_->Panel2), Bounds(145, 0, 447, 439));
    EXPECT_EQ(ShownBounds(*form_->Image1), Bounds(2, 2, 443, 435));
    const TRect designed = form_->WindowBounds();
    EXPECT_EQ(designed.Left, 234);
    EXPECT_EQ(designed.Top, 174);
    ResizeWindow(*form_, designed.Width() - 1, designed.Height() - 1); // the designed size is the smallest
    EXPECT_EQ(form_->WindowBounds(), designed);
}

TEST_F(MainWindowTest, SelectorsHoldTheirItemsExactlyWithTheFirstSelected)
{
    using Items = std::vector<std::string>;
    EXPECT_EQ(form_->RadioGroup1->Caption(), "Select color");
    EXPECT_EQ(form_->RadioGroup1->Items(),
              (Items{" yellow-green", " green-cian", " cian-blue", " blue-purple", " purple-red", " red-yellow"}));
    EXPECT_EQ(form_->RadioGroup2->Caption(), "Select viewing angle");
    EXPECT_EQ(form_->RadioGroup2->Items(), (Items{" 0   degree", " 10 degree", " 20 degree", " 30 degree", " 40 degree",
                                                  " 50 degree", " 60 degree", " 70 degree"}));
    EXPECT_EQ(form_->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(form_->RadioGroup2->ItemIndex(), 0);
}

TEST_F(MainWindowTest, SwatchPanelsSitLevelWithTheirItems)
{
    ShowAndWait();
    const TPanel* swatches[] = {form_->Panel3, form_->Panel4, form_->Panel5,
                                form_->Panel6, form_->Panel7, form_->Panel8};
    for (int i = 0; i < 6; ++i) {
        const TRect item = ShownItemBounds(*form_->RadioGroup1, i);
        const TRect swatch = ShownBounds(*swatches[i]);
        const int itemMiddle = (item.Top + item.Bottom - 1) / 2;
        const int swatchMiddle = (swatch.Top + swatch.Bottom - 1) / 2;
        EXPECT_LE(std::abs(itemMiddle - swatchMiddle), 2) << "item " << i;
        EXPECT_FALSE(TakesFocus(*swatches[i]));
    }
}

TEST_F(MainWindowTest, SwatchPanelsShowThePairsNominalColours)
{
    ShowAndWait();
    const struct { TPanel* panel; TColor colour; } rows[] = {
        {form_->Panel3, RGB(150, 255, 50)}, {form_->Panel4, RGB(50, 255, 150)}, {form_->Panel5, RGB(50, 150, 255)},
        {form_->Panel6, RGB(150, 50, 255)}, {form_->Panel7, RGB(255, 50, 150)}, {form_->Panel8, RGB(255, 150, 50)},
    };
    for (const auto& row : rows) {
        const TBitmap pixels = Snapshot(*row.panel);
        EXPECT_EQ(pixels.Pixel(pixels.Width() / 2, pixels.Height() / 2), row.colour) << row.panel->Name();
    }
}

TEST_F(MainWindowTest, ReadoutsShowZerosInWhiteBoldOnTheirColoursUntilTheFirstRedraw)
{
    const struct { TPanel* panel; TColor colour; } rows[] = {
        {form_->Panel9, RGB(255, 0, 0)}, {form_->Panel10, RGB(0, 128, 0)}, {form_->Panel11, RGB(0, 0, 255)}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.panel->Caption(), "000");
        EXPECT_TRUE(row.panel->Font().Bold);
        EXPECT_EQ(row.panel->Font().Color, clWhite);
    }
    ShowAndWait(); // the first redraw puts numbers into the captions; the colours stay
    for (const auto& row : rows) {
        EXPECT_NE(row.panel->Caption(), "000");
        EXPECT_EQ(Snapshot(*row.panel).Pixel(3, 3), row.colour);
    }
    EXPECT_EQ(form_->GroupBox1->Caption(), "Color coordinates");
}

TEST_F(MainWindowTest, MenuHasAccessKeysAndShortcuts)
{
    EXPECT_EQ(form_->Menu(), form_->MainMenu1);
    EXPECT_EQ(form_->MainMenu1->Items(), (std::vector<TMenuItem*>{form_->File1, form_->About1}));
    EXPECT_EQ(form_->File1->Caption(), "&File");
    EXPECT_EQ(form_->About1->Caption(), "&Help");
    EXPECT_EQ(form_->Exit1->Caption(), "&Exit");
    EXPECT_EQ(ShortCutToText(form_->Exit1->ShortCut()), "Ctrl+Q");
    EXPECT_EQ(form_->A1->Caption(), "&Help");
    EXPECT_EQ(ShortCutToText(form_->A1->ShortCut()), "F1");
    EXPECT_EQ(form_->About2->Caption(), "&About...");
    EXPECT_EQ(form_->About1->Items(), (std::vector<TMenuItem*>{form_->A1, form_->N1, form_->About2}));
    EXPECT_TRUE(form_->N1->IsLine());
}

TEST_F(MainWindowTest, TabMovesBetweenTheTwoSelectors)
{
    ShowAndWait();
    PressKeyOnItem(*form_->RadioGroup1, 0, vkTab);
    EXPECT_EQ(FocusedItem(*form_->RadioGroup2), 0);
    PressKeyOnItem(*form_->RadioGroup2, 0, vkTab);
    EXPECT_EQ(FocusedItem(*form_->RadioGroup1), 0);
}
