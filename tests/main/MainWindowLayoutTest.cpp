#include "MainWindowFixture.h"

#include <QMenu>
#include <QRadioButton>

TEST_F(MainWindowTest, HasTheDesignedCaptionSizeAndPlace)
{
    ShowAndWait();
    EXPECT_EQ(form_->windowTitle(), "LCD Vastrel");
    EXPECT_EQ(form_->ClientWidth(), 592);
    EXPECT_EQ(form_->ClientHeight(), 439);
    EXPECT_EQ(form_->Image1->size(), QSize(443, 435));
    EXPECT_EQ(form_->Panel1->geometry(), QRect(0, 0, 145, 439));
    EXPECT_EQ(form_->Panel2->geometry(), QRect(145, 0, 447, 439));
    EXPECT_EQ(form_->Image1->geometry(), QRect(2, 2, 443, 435));
    EXPECT_EQ(form_->minimumSize(), form_->size());
}

TEST_F(MainWindowTest, SelectorsHoldTheirItemsExactlyWithTheFirstSelected)
{
    EXPECT_EQ(form_->RadioGroup1->title(), "Select color");
    EXPECT_EQ(form_->RadioGroup1->items(),
              QStringList({" yellow-green", " green-cian", " cian-blue", " blue-purple", " purple-red", " red-yellow"}));
    EXPECT_EQ(form_->RadioGroup2->title(), "Select viewing angle");
    EXPECT_EQ(form_->RadioGroup2->items(), QStringList({" 0   degree", " 10 degree", " 20 degree", " 30 degree",
                                                        " 40 degree", " 50 degree", " 60 degree", " 70 degree"}));
    EXPECT_EQ(form_->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(form_->RadioGroup2->ItemIndex(), 0);
}

TEST_F(MainWindowTest, SwatchPanelsSitLevelWithTheirItems)
{
    ShowAndWait();
    const TPanel* swatches[] = {form_->Panel3, form_->Panel4, form_->Panel5,
                                form_->Panel6, form_->Panel7, form_->Panel8};
    for (int i = 0; i < 6; ++i) {
        const QRadioButton* item = form_->RadioGroup1->Button(i);
        const int itemMiddle = item->mapTo(form_->Panel1, item->rect().center()).y();
        const int swatchMiddle = swatches[i]->geometry().center().y();
        EXPECT_LE(std::abs(itemMiddle - swatchMiddle), 2) << "item " << i;
        EXPECT_EQ(swatches[i]->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(MainWindowTest, SwatchPanelsShowThePairsNominalColours)
{
    ShowAndWait();
    const struct { TPanel* panel; QRgb colour; } rows[] = {
        {form_->Panel3, qRgb(150, 255, 50)}, {form_->Panel4, qRgb(50, 255, 150)}, {form_->Panel5, qRgb(50, 150, 255)},
        {form_->Panel6, qRgb(150, 50, 255)}, {form_->Panel7, qRgb(255, 50, 150)}, {form_->Panel8, qRgb(255, 150, 50)},
    };
    for (const auto& row : rows) {
        const QImage pixels = row.panel->grab().toImage();
        EXPECT_EQ(pixels.pixel(pixels.rect().center()) & 0xFFFFFF, row.colour & 0xFFFFFF) << row.panel->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, ReadoutsShowZerosInWhiteBoldOnTheirColoursUntilTheFirstRedraw)
{
    const struct { TPanel* panel; QRgb colour; } rows[] = {
        {form_->Panel9, qRgb(255, 0, 0)}, {form_->Panel10, qRgb(0, 128, 0)}, {form_->Panel11, qRgb(0, 0, 255)}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.panel->caption(), "000");
        EXPECT_TRUE(row.panel->font().bold());
    }
    ShowAndWait(); // the first redraw puts numbers into the captions; the colours stay
    for (const auto& row : rows) {
        EXPECT_NE(row.panel->caption(), "000");
        const QImage pixels = row.panel->grab().toImage();
        EXPECT_EQ(pixels.pixel(3, 3) & 0xFFFFFF, row.colour & 0xFFFFFF);
    }
    EXPECT_EQ(form_->GroupBox1->title(), "Color coordinates");
}

TEST_F(MainWindowTest, MenuHasAccessKeysAndShortcuts)
{
    EXPECT_EQ(form_->File1->title(), "&File");
    EXPECT_EQ(form_->About1->title(), "&Help");
    EXPECT_EQ(form_->Exit1->text(), "&Exit");
    EXPECT_EQ(form_->Exit1->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(form_->A1->text(), "&Help");
    EXPECT_EQ(form_->A1->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(form_->About2->text(), "&About...");
    const QList<QAction*> helpItems = form_->About1->actions();
    ASSERT_EQ(helpItems.size(), 3);
    EXPECT_EQ(helpItems[0], form_->A1);
    EXPECT_TRUE(helpItems[1]->isSeparator());
    EXPECT_EQ(helpItems[2], form_->About2);
}

TEST_F(MainWindowTest, TabMovesBetweenTheTwoSelectors)
{
    ShowAndWait();
    form_->activateWindow();
    form_->RadioGroup1->Button(0)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_->RadioGroup2->Button(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_->RadioGroup1->Button(0));
}
